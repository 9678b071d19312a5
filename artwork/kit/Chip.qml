import QtQuick
import Pelorin

// One of a few short choices, or a short cut.
Control {
    id: chip

    height: Theme.reach
    radius: height / 2
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked

    Box {
        anchors.fill: parent
        radius: chip.radius
        color: chip.checked ? Theme.action : Theme.panel
        borderWidth: chip.checked ? 0 : 1
    }
    Label {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        text: chip.text
        size: 14
        strong: true
        tone: chip.checked ? "light" : "accent"
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
}
