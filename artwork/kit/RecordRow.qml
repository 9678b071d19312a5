import QtQuick
import Pelorin

// A vessel or a voyage of the user's own.
ListRow {
    id: row

    readonly property string ink: selected ? "light" : "text"

    height: 40
    Accessible.name: `${name.text}, ${detail.text}`

    Box { objectName: "selectedClip"; anchors.fill: parent; visible: row.selected; color: Theme.action }
    Icon { objectName: "selectedBullet"; x: Theme.gutter; y: 12; visible: row.selected; name: "check-circle-fill"; size: 16; color: Theme.light }
    Icon { x: Theme.gutter; y: 12; visible: !row.selected; name: "circle"; size: 16; color: Theme.faint }
    Label {
        id: name
        objectName: "line1"
        x: 42
        width: detail.x - x - Theme.gap
        height: row.height
        text: row.text
        size: 15
        font.weight: Font.Medium
        tone: row.ink
    }
    Label {
        id: detail
        objectName: "line2"
        x: row.width - width - Theme.gutter
        width: Math.min(implicitWidth, row.width * 0.35)
        height: row.height
        size: 13
        tone: row.selected ? "light" : "muted"
    }
}
