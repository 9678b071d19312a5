import QtQuick
import Pelorin

// Hands the theme to the app, which cannot look up a singleton that is written in QML.
Item {
    readonly property QtObject theme: Theme
}
