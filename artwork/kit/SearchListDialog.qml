import QtQuick
import Pelorin

// A list that fills the room and narrows as the user types in its header.
Item {
    id: dialog

    property alias buttons: foot.buttons
    property alias placeholder: entry.placeholder
    property alias emptyText: nothing.text
    property alias hint: prompt.text // said while there is neither a row nor a typed text
    property bool backable: false

    anchors.fill: parent

    Box {
        id: window
        objectName: "bWindow"
        anchors.fill: parent
        color: Theme.panel

        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.placeholder

        Item {
            id: mask
            objectName: "maskClip"
            y: header.height
            width: window.width
            height: foot.y - y

            ListWindow { anchors.fill: parent }
        }
        Box {
            id: header
            objectName: "longListUp"
            width: window.width
            height: Theme.barHeight
            color: Theme.bar

            IconButton { objectName: "bBack"; height: header.height; visible: dialog.backable; text: "Back"; icon: "chevron-left" }
            EntryBox {
                id: entry
                x: dialog.backable ? 48 : Theme.gap
                y: 6
                width: close.x - x
                height: 38
                radius: 10
                valueName: "longlist"
                placeholder: "Search"
            }
            IconButton { id: close; objectName: "bClose"; x: header.width - 50; height: header.height; text: "Close"; icon: "x-lg" }
            Item {
                id: search
                objectName: "iconClip"

                property string segment: "search" // "empty" while the list has no rows

                anchors.fill: parent

                Icon { x: close.x - 30; y: 17; name: "search"; size: 16; color: Theme.faint }
                Item {
                    y: header.height + (Theme.sideways ? 8 : 40)
                    width: parent.width
                    height: 130

                    EmptyNotice { id: prompt; visible: search.segment === "empty" && !nothing.visible; icon: "search"; text: "Type a name to search" }
                }
            }
            Item {
                y: header.height + (Theme.sideways ? 8 : 40)
                width: parent.width
                height: 130

                EmptyNotice { id: nothing; objectName: "noAssetsClip"; icon: "binoculars"; text: "Nothing found. Check the spelling." }
            }
        }
        BottomBar { id: foot }
    }
}
