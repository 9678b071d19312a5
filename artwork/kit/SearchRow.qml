import QtQuick
import Pelorin

// A find of a search list: a name, with a flag and further facts if it has them. Children stand at the right.
ListRow {
    id: row

    default property alias trailing: end.data

    Accessible.name: name.text

    Box { objectName: "selectedClip"; anchors.fill: parent; visible: row.selected; color: Theme.actionTint }
    Flag { id: flag; x: Theme.gutter; y: 11 }
    Label {
        id: name
        objectName: "line1"
        x: Theme.gutter + (flag.known ? 40 : 0)
        y: kind.text || place.text ? 6 : 15
        width: end.x - x
        text: row.text
    }
    Label { id: kind; objectName: "line2"; x: name.x; y: 27; width: Math.min(implicitWidth, name.width); size: 12; tone: "muted" }
    Label {
        id: place
        objectName: "line3"
        x: kind.x + kind.width + Theme.gap
        y: kind.y
        width: Math.max(0, end.x - x)
        size: 12
        tone: "muted"
        horizontalAlignment: Text.AlignRight
    }
    Row { id: end; x: row.width - width - Theme.gutter; anchors.verticalCenter: parent.verticalCenter }
}
