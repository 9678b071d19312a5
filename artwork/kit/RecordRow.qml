import QtQuick
import Pelorin

// A vessel or a voyage of the user's own.
ListRow {
    id: row

    property string look: "whole" // how it shows its selection: "whole", "marked" or "backed"
    readonly property bool whole: look === "whole"
    readonly property bool marked: selected && look !== "backed"
    readonly property string ink: selected && whole ? "light" : "text"

    height: 40
    Accessible.name: `${name.text}, ${detail.text}`

    Box { objectName: "selectedClip"; anchors.fill: parent; visible: row.selected; color: row.whole ? Theme.action : Theme.actionTint }
    Icon { objectName: "selectedBullet"; x: Theme.gutter; y: 12; visible: row.marked; name: "check-circle-fill"; size: 16; color: row.whole ? Theme.light : Theme.action }
    Icon { x: Theme.gutter; y: 12; visible: !row.marked; name: "circle"; size: 16; color: Theme.faint }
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
        tone: row.selected && row.whole ? "light" : "muted"
    }
}
