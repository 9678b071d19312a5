import QtQuick
import Pelorin

// The layers of the screen, from the bottom up.
Item {
    anchors.fill: parent
}
