import QtQuick
import Pelorin

// The flag of the country with a two-letter code; nothing for any other code.
Item {
    id: flag

    property string code
    readonly property bool known: /^[A-Za-z]{2}$/.test(code)
    readonly property int regionalA: 0x1F1E6

    objectName: "flagclip"
    width: known ? 28 : 0
    height: 28

    // The flags are bitmaps, which stay sharp only if they are asked for in surface pixels.
    Text {
        anchors.centerIn: parent
        scale: 1 / Theme.scale
        opacity: Theme.night ? 0.75 : 1
        text: flag.known ? String.fromCodePoint(flag.regionalA + parseInt(flag.code[0], 36) - 10,
                                                flag.regionalA + parseInt(flag.code[1], 36) - 10) : ""
        textFormat: Text.PlainText
        font.family: "Noto Color Emoji"
        font.pixelSize: Math.round(22 * Theme.scale)
    }
}
