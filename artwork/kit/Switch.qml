import QtQuick
import Pelorin

// The track and the knob of a switch. They follow `checked` until the app moves them itself.
Item {
    id: toggle

    property bool checked: false

    width: 56
    height: 28

    Box { objectName: "offClip"; anchors.fill: parent; visible: !toggle.checked; radius: 14; color: Theme.outline }
    Box { objectName: "onClip"; anchors.fill: parent; visible: toggle.checked; radius: 14; color: Theme.action }
    Item {
        x: 41
        y: 3

        Box {
            objectName: "movingClip"
            x: toggle.checked ? -10 : -38
            width: 22
            height: 22
            radius: 11
            color: Theme.light
        }
    }
}
