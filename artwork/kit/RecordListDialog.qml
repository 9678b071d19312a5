import QtQuick
import Pelorin

// A list of the user's own records, of which one is selected, with the buttons that act on it.
CardDialog {
    id: dialog

    property alias empty: holder.data // an EmptyNotice
    property alias tools: toolCells.data // lesser buttons, in one row above the others

    padding: split ? Theme.gutter : 0
    spacing: 0
    buttons: Cells { id: toolCells; stacked: dialog.split }

    Divider {}
    Item {
        id: holder
        width: parent.width
        height: 210

        ListWindow { anchors.fill: parent }
    }
    Divider {}
}
