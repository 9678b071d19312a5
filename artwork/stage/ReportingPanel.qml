import QtQuick
import Pelorin

// The main screen. The middle of the stage is left to the status indicator.
Room {
    id: panel

    property string segment: "setup" // or "ready", "sending"
    property real progress: 1 // of the entry into "sending"

    readonly property bool sending: segment === "sending"
    readonly property real middle: Theme.stageHeight / 2 - y

    Dial {
        x: Theme.sideways ? panel.width / 2 - 52 - width : (panel.width - width) / 2
        y: Theme.sideways ? (panel.height - 40 - height) / 2 : panel.middle - height - 28
        width: Theme.sideways ? Math.min(panel.height - 130, panel.width / 2 - 100)
                              : Math.min(panel.middle - 80, Math.max(200, panel.width * 0.4), 260)
        live: panel.sending
        progress: panel.progress
    }
    // Its words, made after the first frame, which does not show them.
    Loader {
        anchors.fill: parent
        active: Theme.complete
        sourceComponent: Item {
            Column {
                x: Theme.sideways ? panel.width / 2 + 56 : (panel.width - width) / 2
                y: Theme.sideways ? (panel.height - 40 - height) / 2 : panel.middle + 30
                width: Math.min(Theme.sideways ? panel.width / 2 - 56 - Theme.gutter : panel.width - 48, Theme.sideways ? 280 : 320)
                spacing: 6

                Paragraph {
                    text: panel.sending ? "Broadcasting" : panel.segment === "ready" ? "Ready to sail" : "Welcome aboard"
                    centered: true
                    size: 24
                    strong: true
                    tone: "light"
                }
                Paragraph {
                    visible: !panel.sending
                    text: panel.segment === "ready" ? "Report your position to Quendrix" : "Three short steps and you can sail"
                    centered: true
                    tone: "lightMuted"
                }
                Cells {
                    topPadding: panel.sending ? 12 : 20
                    stacked: true

                    Button { objectName: "bSetup"; visible: panel.segment === "setup"; text: "Set up" }
                    Button { objectName: "bStart"; visible: panel.segment === "ready"; text: "Start" }
                    Cells {
                        visible: panel.sending
                        columns: 2

                        Button { objectName: "bPositionInfo"; kind: "glass"; text: "Status" }
                        Button { objectName: "bUpdateVoyage"; kind: "glass"; text: "Voyage" }
                    }
                    Button { objectName: "bStop"; visible: panel.sending; kind: "stop"; text: "Stop" }
                }
            }
        }
    }
}
