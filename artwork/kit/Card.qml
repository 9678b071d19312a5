import QtQuick
import Pelorin

// A tinted ground for a column of related things.
Box {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 14

    width: parent?.cellWidth ?? parent?.width ?? 0
    height: column.height + 2 * padding
    radius: Theme.radius

    Column { id: column; x: card.padding; y: card.padding; width: card.width - 2 * card.padding; spacing: 2 }
}
