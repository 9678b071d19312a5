pragma Singleton
import QtQuick

// Colours and measures of the whole artwork.
QtObject {
    // Set by the app.
    property bool night: false
    property real scale: 1 // surface pixels a unit
}
