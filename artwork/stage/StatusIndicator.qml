import QtQuick
import Pelorin

// The state of the requests that run in the background, in the middle of the stage.
Item {
    id: indicator

    property string segment: "loading"
    property real progress: 1 // of the entry into the segment

    readonly property bool failed: segment === "error" || segment === "tryAgain"

    x: Theme.insetLeft + (Theme.roomWidth - width) / 2
    y: (Theme.stageHeight - height) / 2
    width: failed ? 204 : 56
    height: failed ? Theme.reach : 56

    BusyMark { objectName: "loadingclip"; visible: !indicator.failed; opacity: 0.4 + 0.6 * indicator.progress }
    Box {
        anchors.fill: parent
        visible: indicator.failed
        radius: height / 2
        color: Theme.danger

        Label {
            x: 20
            height: parent.height
            text: indicator.segment === "error" ? "Connection failed" : "Please try again"
            size: 15
            strong: true
            tone: "light"
        }
        IconButton {
            objectName: "bRefresh"
            anchors.right: parent.right
            height: parent.height
            text: "Try again"
            icon: "arrow-clockwise"
        }
    }
    Box {
        objectName: "nointernet"
        x: parent.width - 18
        y: -10
        width: 26
        height: 26
        visible: false
        radius: 13
        color: Theme.light

        Accessible.role: Accessible.Indicator
        Accessible.name: "Offline"

        Icon { anchors.centerIn: parent; name: "wifi-off"; size: 16; color: Theme.danger }
    }
}
