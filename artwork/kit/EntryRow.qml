import QtQuick
import Pelorin

// A box to type in, under its caption. Children stand at the box's right end.
Control {
    id: row

    default property alias trailing: end.data
    property string caption
    property alias captionName: heading.objectName
    property alias icon: glyph.name
    property alias placeholder: label.placeholder
    property alias valueName: label.objectName
    property alias inset: label.inset
    property bool chevron: false // the value is picked, not typed

    readonly property bool invalid: segment === "invalid"
    readonly property bool lit: invalid || segment === "focused"
    readonly property color ink: invalid ? Theme.error : lit ? Theme.accent : Theme.faint

    segment: "idle" // or "focused", "invalid", "valid"
    height: box.y + box.height
    Accessible.role: chevron ? Accessible.Button : Accessible.EditableText
    Accessible.name: caption || placeholder

    Label { id: heading; width: row.width; text: row.caption; size: 13; font.weight: Font.Medium; tone: row.invalid ? "error" : "muted" }
    Box {
        id: box
        y: row.caption ? 22 : 0
        width: row.width
        height: 48
        radius: Theme.radius
        borderColor: row.lit ? row.ink : Theme.line
        borderWidth: row.lit ? 2 : 1

        Icon { id: glyph; x: 14; y: 14; color: row.ink }
        EntryLabel { id: label; x: 8; y: 4; width: mark.x - x; inset: 36; text: row.text }
        Icon {
            id: mark
            x: box.width - Math.max(end.width, 12) - (name ? width : 0)
            y: 16
            name: row.invalid ? "exclamation-circle-fill"
                : row.segment === "valid" ? "check-circle-fill" : row.chevron ? "chevron-right" : ""
            size: 16
            color: row.segment === "valid" ? Theme.success : row.ink
        }
        Row { id: end; anchors.right: parent.right }
    }
}
