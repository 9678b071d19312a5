import QtQuick
import Pelorin

// A setting that is on or off.
Control {
    id: row

    property string detail
    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property alias labelName: label.objectName
    property alias divided: divider.visible

    height: Math.max(50, words.height + 16)
    flashOverhang: Theme.gap
    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checked: checked

    Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter }
    Column {
        id: words
        x: row.icon ? 34 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.x - x - Theme.gap

        Paragraph { id: label; text: row.text; tone: "text"; lineHeight: 1 }
        Paragraph { visible: text !== ""; text: row.detail; size: 13; lineHeight: 1 }
    }
    Switch { id: toggle; anchors { right: parent.right; verticalCenter: parent.verticalCenter } checked: row.checked }
    Divider { id: divider; x: words.x; y: row.height - 1; width: row.width - x }
}
