import QtQuick
import Pelorin

// Says, at the right end of a row, that the row leads on.
Icon {
    anchors { right: parent?.right; verticalCenter: parent?.verticalCenter }
    name: "chevron-right"
    size: 14
    color: Theme.faint
}
