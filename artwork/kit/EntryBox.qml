import QtQuick
import Pelorin

// A box around an EntryLabel that a NativeField fills wholly, with an icon before it.
Box {
    id: box

    property alias icon: glyph.name
    property alias placeholder: label.placeholder
    property alias valueName: label.objectName
    property bool lit: false

    width: parent?.width ?? 0
    height: 48
    radius: Theme.radius
    borderColor: Theme.accent
    borderWidth: lit ? 2 : 0

    Icon { id: glyph; x: 14; anchors.verticalCenter: parent.verticalCenter }
    EntryLabel { id: label; x: box.icon ? 44 : 14; y: 4; width: box.width - x - 14; height: box.height - 8 }
}
