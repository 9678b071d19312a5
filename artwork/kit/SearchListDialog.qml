import QtQuick
import Pelorin

// A list that fills the room and narrows as the user types in its header.
Item {
    id: dialog

    property alias buttons: foot.buttons
    property alias placeholder: entry.placeholder
    // What a list without rows says, before and after the user has typed.
    property string hint: "Type a name to search."
    property string emptyText: "Nothing found. Check the spelling."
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
            Icon {
                id: search
                objectName: "iconClip" // shown while nothing is typed

                property string segment: "search" // "empty" while the list has no rows

                x: close.x - 30
                y: 17
                name: "search"
                size: 16
                color: segment === "empty" ? Theme.accent : Theme.faint
            }
            Item {
                y: header.height + (Theme.sideways ? 8 : 40)
                width: parent.width
                height: 130

                EmptyNotice {
                    objectName: "noAssetsClip"
                    icon: search.visible ? "search" : "binoculars"
                    text: search.visible ? dialog.hint : dialog.emptyText
                }
            }
        }
        BottomBar { id: foot }
    }
}
