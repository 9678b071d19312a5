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
    width: !failed ? 48 : Theme.sideways ? 96 : 204
    height: !failed ? 48 : Theme.sideways ? 88 : Theme.reach

    BusyMark { objectName: "loadingclip"; visible: !indicator.failed; opacity: 0.4 + 0.6 * indicator.progress }
    // Made when it is first needed, and kept.
    Loader {
        anchors.fill: parent
        active: indicator.failed || status === Loader.Ready
        sourceComponent: Item {
            Box {
                anchors.fill: parent
                visible: indicator.failed
                radius: Theme.reach / 2
                color: Theme.danger

                Paragraph {
                    x: Theme.sideways ? 0 : 12
                    y: parent.height - height
                    width: Theme.sideways ? parent.width : refresh.x - x
                    height: Theme.sideways ? 56 : parent.height
                    centered: true
                    lineHeight: 1
                    text: indicator.segment === "error" ? "Connection failed" : "Please try again"
                    size: Theme.sideways ? 14 : 15
                    strong: true
                    tone: "light"
                }
                IconButton {
                    id: refresh
                    objectName: "bRefresh"
                    x: (parent.width - width) / (Theme.sideways ? 2 : 1)
                    height: Theme.reach
                    text: "Try again"
                    icon: "arrow-clockwise"
                }
            }
        }
    }
    Box {
        objectName: "nointernet"
        // Sideways the panel's words begin just right of the indicator.
        x: Theme.sideways ? -8 : parent.width - 18
        y: -10
        width: 26
        height: 26
        visible: false
        radius: 13
        color: Theme.light
        // its own edge, for when it stands over a white window
        borderColor: Theme.danger
        borderWidth: 1

        Accessible.role: Accessible.Indicator
        Accessible.name: "Offline"

        Icon { anchors.centerIn: parent; name: "wifi-off"; size: 16; color: Theme.danger }
    }
}
