import QtQuick
import Pelorin

// The progress of reporting, along the bottom edge. A first line that stands alone sits lower.
Rectangle {
    property string segment: "sending"

    y: Theme.stageHeight - height
    width: Theme.stageWidth
    height: 60 + Theme.insetBottom
    color: Qt.alpha(Qt.darker(Theme.stage, 1.8), 0.7)

    // Made after the first frame, which does not show them.
    Loader {
        anchors.fill: parent
        active: Theme.complete
        sourceComponent: Item {
            Label {
                objectName: "text1"
                x: counts.x
                y: counts.text ? 11 : 21
                width: counts.width
                size: 14
                strong: true
                tone: "light"
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: counts
                objectName: "text2"
                x: Theme.insetLeft + Theme.gap
                y: 33
                width: Theme.roomWidth - 2 * Theme.gap
                size: 13
                tone: "lightMuted"
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
        }
    }
}
