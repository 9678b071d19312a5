import QtQuick
import Pelorin

// A rectangle with round corners or a border. It is drawn in surface pixels and scaled back, because the
// software renderer magnifies the corners of a scaled rectangle instead of drawing them larger.
Item {
    id: box

    property alias color: shape.color
    property real radius: 0
    property color borderColor: Theme.outline
    property real borderWidth: 0

    Rectangle {
        id: shape
        width: Math.round(box.width * Theme.scale)
        height: Math.round(box.height * Theme.scale)
        scale: 1 / Theme.scale
        transformOrigin: Item.TopLeft
        radius: box.radius * Theme.scale
        color: Theme.card
        border.color: box.borderColor
        border.width: Math.round(box.borderWidth * Theme.scale)
    }
}
