import QtQuick
import Pelorin

// What everything tappable has: a label, a segment and the flash that answers a tap.
Item {
    id: control

    property string text
    property string segment: "off"
    readonly property bool checked: segment === "on" || segment === "tick"
    property real radius: Theme.radius
    property color flashColor: Theme.accent
    property real flashOverhang: 0 // to the left and to the right

    width: parent?.cellWidth ?? parent?.width ?? 0
    height: 48

    Accessible.role: Accessible.Button
    Accessible.name: text

    Box {
        objectName: "tapclip"
        anchors { fill: parent; leftMargin: -control.flashOverhang; rightMargin: -control.flashOverhang }
        z: 1
        visible: false
        radius: control.radius
        color: Qt.alpha(control.flashColor, 0.25)
    }
}
