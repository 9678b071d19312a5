import QtQuick
import Pelorin

// Words that lead somewhere. It is as wide as they are.
Control {
    id: link

    property alias size: label.size

    width: label.implicitWidth
    height: Theme.reach
    flashOverhang: Theme.gap
    Accessible.role: Accessible.Link

    Label { id: label; anchors.fill: parent; text: link.text; size: 15; font.weight: Font.Medium; tone: "accent" }
}
