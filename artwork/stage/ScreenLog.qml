import QtQuick
import Pelorin

// The diagnostic log, over everything else. The app shows through it, and takes the taps.
Rectangle {
    objectName: "testtext"
    property alias text: lines.text

    x: 1 + 10 / Theme.scale
    y: 50 + Theme.insetTop
    width: 0.9 * Theme.stageWidth
    height: 0.9 * Theme.stageHeight - y
    color: Qt.alpha(Theme.panel, 0.72)
    clip: true

    Label {
        id: lines
        x: Theme.gap
        y: Math.min(Theme.gap, parent.height - height) // the newest line stays in view
        width: parent.width - 2 * Theme.gap
        size: 16
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
