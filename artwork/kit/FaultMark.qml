import QtQuick
import Pelorin

// The red ground behind a choice that a form still needs. It fills its parent.
Box {
    property string segment: "idle" // shown while "invalid"

    anchors { fill: parent; leftMargin: -Theme.gap; rightMargin: -Theme.gap }
    visible: segment === "invalid"
    radius: Theme.radius
    color: Theme.dangerTint
    borderColor: Theme.error
    borderWidth: 1
}
