import QtQuick
import Pelorin

// A ship that crosses a chart.
Item {
    id: scene

    width: 160
    height: 96

    Icon {
        objectName: "map"
        property string segment
        property real progress: 0

        anchors.centerIn: parent
        name: "map"
        size: 88
        color: Theme.outline
        opacity: progress
    }
    Icon {
        objectName: "ship"
        property string segment // "show", "go", "fade"
        property real progress: 0

        x: (scene.width - width) * (segment === "go" ? progress : segment === "fade" ? 1 : 0)
        anchors.verticalCenter: parent.verticalCenter
        name: "bow"
        size: 32
        rotation: 90
        color: Theme.accent
        opacity: segment === "go" ? 1 : segment === "fade" ? 1 - progress : progress
    }
}
