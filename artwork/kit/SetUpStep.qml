import QtQuick
import Pelorin

// A step of the set-up. It is "on" once it is done.
Control {
    id: step

    property string icon
    property string detail

    height: 64
    Accessible.description: checked ? "Done" : detail

    Box { anchors.fill: parent; radius: step.radius }
    Badge {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        icon: step.checked ? "check-lg" : step.icon
        tone: step.checked ? "success" : "accent"
    }
    Label { id: label; x: 64; y: 13; width: step.width - x - 32; text: step.text; strong: true }
    Label { x: label.x; y: 35; width: label.width; text: step.checked ? "Done" : step.detail; size: 13; tone: "muted" }
    Item { anchors { fill: parent; rightMargin: 12 } visible: !step.checked; Chevron {} }
}
