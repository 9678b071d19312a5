import QtQuick
import Pelorin

// An icon or one of our pictures in a single colour. It takes no memory while it is hidden.
Image {
    property string name
    property real size: 20
    property color color: Theme.accent

    width: size
    height: size
    sourceSize: Qt.size(Math.round(width * Theme.scale), Math.round(height * Theme.scale))
    source: visible && name ? `image://icon/${name}/${color.toString().slice(-6)}` : ""
}
