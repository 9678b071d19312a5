import QtQuick
import Pelorin

// The round mark of one choice among several, or the square one of a tick.
Box {
    id: mark

    property bool checked: false
    property bool square: false

    width: 22
    height: 22
    radius: square ? 6 : 11
    color: checked ? Theme.action : Theme.panel
    borderColor: Theme.faint
    borderWidth: checked ? 0 : 1.5

    Icon {
        objectName: "selectedBullet"
        anchors.centerIn: parent
        visible: mark.checked
        name: mark.square ? "check-lg" : "circle-fill"
        size: mark.square ? 18 : 9
        color: Theme.light
    }
}
