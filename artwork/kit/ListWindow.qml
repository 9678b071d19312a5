import QtQuick
import Pelorin

// The window on a list whose rows the app makes and scrolls.
Item {
    objectName: "listClip"
    clip: true

    Accessible.role: Accessible.List

    Item {
        objectName: "listClipInside"
        width: parent.width
        height: rows.height

        Column { id: rows; objectName: "clipcontainer"; width: parent.width }
    }
}
