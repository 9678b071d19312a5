import QtQuick
import Pelorin

// An entry of a menu.
Control {
    id: row

    property alias icon: glyph.name
    property alias tone: label.tone
    property alias value: detail.text // said at the right
    property alias valueName: detail.objectName
    property alias labelName: label.objectName
    property bool chevron: false
    property alias divided: divider.visible

    height: 50
    flashOverhang: Theme.gap
    Accessible.role: Accessible.MenuItem
    Accessible.name: label.text

    Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; color: Theme[row.tone === "text" ? "accent" : row.tone] }
    Label { id: label; x: row.icon ? 34 : 0; width: detail.x - x; height: row.height; text: row.text }
    Label {
        id: detail
        x: row.width - width - (row.chevron ? 20 : 0)
        width: Math.min(implicitWidth, row.width * 0.4)
        height: row.height
        size: 14
        tone: "muted"
    }
    Chevron { visible: row.chevron }
    Divider { id: divider; x: label.x; y: row.height - 1; width: row.width - x }
}
