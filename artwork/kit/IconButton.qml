import QtQuick
import Pelorin

// A button that shows only an icon. Its text is its accessible name.
Control {
    id: button

    property alias icon: glyph.name
    property alias size: glyph.size
    property color color: Theme.light

    width: 48
    radius: height / 2
    flashColor: color

    Icon { id: glyph; anchors.centerIn: parent; color: button.color }
}
