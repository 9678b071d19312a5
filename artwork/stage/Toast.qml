import QtQuick
import Pelorin

// A band across the middle of the stage with one short text.
Item {
    id: toast

    property string segment: "message" // "alerts" and "alerts2" add buttons
    property int style: 1 // 1 notice, 2 failure, 3 change of state, 4 signing in and out
    property real progress: 1 // of the band's growth

    y: Theme.stageHeight / 2
    width: Theme.stageWidth

    // Made after the first frame, which does not show it.
    Loader {
        active: Theme.complete
        sourceComponent: Item {
            width: toast.width

            Box {
                id: band
                objectName: "back"
                y: -height / 2
                width: parent.width
                height: Math.floor(words.height + 20) * toast.progress
                color: (Theme.night ? ["#333336", Theme.danger, "#24501A", Theme.action]
                                    : ["#39456E", Theme.danger, "#2D830C", Theme.action])[toast.style - 1] ?? Theme.action
            }
            Paragraph {
                id: words
                objectName: "stext"
                y: -height / 2
                leftPadding: Theme.insetLeft + Theme.gutter
                rightPadding: Theme.insetRight + Theme.gutter
                centered: true
                size: 16
                lineHeight: 1
                font.weight: Font.Medium
                tone: "light"

                Accessible.role: Accessible.AlertMessage
            }
            Loader {
                x: (parent.width - width) / 2
                y: Math.floor(words.height + 20) / 2 + 5
                width: 300
                active: toast.segment.startsWith("alerts")
                sourceComponent: Cells {
                    Button { objectName: "bDisableStopped"; visible: toast.segment === "alerts"; text: "Disable this" }
                    Button { objectName: toast.segment === "alerts" ? "bDisableAll" : "bDisableAll2"; text: "Disable all" }
                }
            }
        }
    }
}
