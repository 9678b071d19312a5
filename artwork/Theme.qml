pragma Singleton
import QtQuick

// Colours and measures of the whole artwork. Lengths are in units.
QtObject {
    // Set by the app.
    property bool night: false
    property real scale: 1 // surface pixels a unit
    property real stageWidth: 360
    property real stageHeight: 640
    property real insetTop: 0
    property real insetBottom: 0
    property real insetLeft: 0
    property real insetRight: 0
    // False until the first frame has been drawn: what that frame does not show is made after it.
    property bool complete: true

    // The room is the part of the stage that the system bars leave free.
    readonly property real roomWidth: stageWidth - insetLeft - insetRight
    readonly property real roomHeight: stageHeight - insetTop - insetBottom
    // Height is scarce and width is not: what would be stacked stands side by side.
    readonly property bool sideways: roomHeight < 480 && roomWidth > roomHeight

    readonly property int gutter: 16
    readonly property int gap: 8
    readonly property int reach: 44 // the least that a finger needs
    readonly property int barHeight: 50
    readonly property int radius: 12
    readonly property int windowRadius: 20

    // Grounds
    readonly property color stage: night ? "#000000" : "#00186B"
    readonly property color bar: night ? "#1C1C1E" : "#00186B"
    readonly property color panel: night ? "#0E0E0F" : "#FFFFFF"
    readonly property color card: night ? "#222225" : "#F1F4FB"
    readonly property color glass: night ? "#1E1E20" : "#21367E" // a card on the stage
    readonly property color line: night ? "#2C2C2F" : "#E0E4F0"
    readonly property color outline: night ? "#55555A" : "#B9C2DE"
    readonly property color dim: night ? "#B8000000" : "#A8000A2E"
    readonly property color action: night ? "#124A73" : "#0070C4"
    readonly property color actionTint: night ? "#12232F" : "#E3F0FA"
    readonly property color danger: night ? "#7A2635" : "#C64158"
    readonly property color dangerTint: night ? "#2B161A" : "#FAE9EC"
    readonly property color successTint: night ? "#172410" : "#E8F4E3"
    readonly property color warningTint: night ? "#29260F" : "#FCF0E0"
    readonly property color live: night ? "#2A7F9F" : "#3CC8FF"

    // Inks on a panel or a card. A label's `tone` is the name of one.
    readonly property color text: night ? "#FFFFFF" : "#000000"
    readonly property color muted: night ? "#AAAAAA" : "#666666"
    readonly property color faint: night ? "#888888" : "#808CB5"
    readonly property color accent: night ? "#7FB2D6" : "#0070C4"
    readonly property color error: night ? "#C67E8F" : "#C64158"
    readonly property color success: night ? "#88FF5B" : "#2D830C"
    readonly property color warning: night ? "#FFFF66" : "#CC6600"
    readonly property color link: night ? "#B2B2B2" : "#007EDA"
    readonly property color navy: night ? "#B2B2B2" : "#00186B"
    readonly property color blue: night ? "#B2B2B2" : "#173D9A"
    readonly property color good: night ? "#9DAAD0" : "#324476"
    readonly property color figure: night ? "#CCCCCC" : "#333333"
    readonly property color pale: night ? "#777777" : "#999999"
    readonly property color entry: night ? "#DDDDDD" : "#222222"

    // Inks on the stage, a bar or a filled control
    readonly property color light: night ? "#D4D4D4" : "#FFFFFF"
    readonly property color lightMuted: night ? "#969696" : "#B9C4EA"
}
