import QtQuick
import Pelorin

// One of several choices, with room for long words and a line of detail.
Control {
    id: row

    property string detail
    property alias labelName: label.objectName
    property alias square: mark.square
    property real leastHeight: Theme.reach

    height: Math.max(leastHeight, words.height + 14)
    flashOverhang: Theme.gap
    Accessible.role: Accessible.RadioButton
    Accessible.name: label.text
    Accessible.checked: checked

    ChoiceMark { id: mark; anchors.verticalCenter: parent.verticalCenter; checked: row.checked }
    Column {
        id: words
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - x

        Paragraph { id: label; text: row.text; tone: "text"; lineHeight: 1 }
        Paragraph { visible: text !== ""; text: row.detail; size: 13; lineHeight: 1 }
    }
}
