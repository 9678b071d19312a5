import QtQuick
import Pelorin

// A value of a form, under its caption. A tap opens its editor.
Control {
    id: row

    property alias icon: glyph.name
    property string caption
    property alias valueName: value.objectName
    property alias chevron: arrow.visible
    property alias divided: divider.visible

    height: 60
    flashOverhang: Theme.gap
    Accessible.name: `${caption}: ${value.text}`

    Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter }
    Label { x: value.x; y: 11; width: value.width; text: row.caption; size: 12; tone: "muted" }
    Label { id: value; x: row.icon ? 34 : 0; y: 28; width: row.width - x - 20; text: row.text }
    Chevron { id: arrow }
    Divider { id: divider; x: value.x; y: row.height - 1; width: row.width - x }
}
