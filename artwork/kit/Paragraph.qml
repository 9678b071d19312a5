import QtQuick
import Pelorin

// Running text, as wide as its parent and as high as it needs to be.
Label {
    property bool centered: false

    width: parent?.cellWidth ?? parent?.width ?? 0
    size: 15
    tone: "muted"
    lineHeight: 1.1
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
}
