import QtQuick
import Pelorin

// The flag of the country with a two-letter code; nothing for any other code.
Item {
    id: flag

    property string code
    readonly property bool known: /^[A-Za-z]{2}$/.test(code)

    objectName: "flagclip"
    width: known ? 28 : 0
    height: 28

    // The flags are bitmaps, which stay sharp only if they are asked for in surface pixels. Each is drawn
    // once, as a picture: laying out its glyph anew in every row would cost as much as all else in the row.
    Image {
        anchors.fill: parent
        opacity: Theme.night ? 0.75 : 1
        sourceSize: Qt.size(Math.round(28 * Theme.scale), Math.round(28 * Theme.scale))
        source: flag.known ? `image://flag/${flag.code}/${Math.round(22 * Theme.scale)}` : ""
    }
}
