import QtQuick
import Pelorin

// One line of plain text, elided where it is too long.
Text {
    property int size: 16
    property bool strong: false
    property string tone: "text" // the name of an ink of the theme

    color: Theme[tone]
    font.family: "Inter"
    font.pixelSize: size
    font.weight: strong ? Font.DemiBold : Font.Normal
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
