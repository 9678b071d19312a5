import QtQuick
import Pelorin

// A fact that is only read: its caption at the left, its value at the right. A long value wraps.
Item {
    id: row

    property alias caption: name.text
    property alias text: value.text
    property alias tone: value.tone
    property alias valueName: value.objectName
    property alias divided: divider.visible

    width: parent?.width ?? 0
    height: Math.max(40, value.height + 20)

    Label { id: name; height: 40; size: 14; tone: "muted" }
    Paragraph {
        id: value
        x: name.width + 12
        y: 11
        width: row.width - x
        size: 14
        lineHeight: 1
        font.weight: Font.Medium
        tone: "text"
        horizontalAlignment: Text.AlignRight
    }
    Divider { id: divider; y: row.height - 1 }
}
