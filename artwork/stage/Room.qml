import QtQuick
import Pelorin

// The part of the stage that the system bars leave free.
Item {
    x: Theme.insetLeft
    y: Theme.insetTop
    width: Theme.roomWidth
    height: Theme.roomHeight
}
