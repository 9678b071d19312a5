import QtQuick
import Pelorin

CardDialog {
    title: "My Fleets"
    padding: 0
    spacing: 0

    Divider {}
    Item {
        objectName: "listClip"
        width: parent.width
        height: 210
        clip: true

        Accessible.role: Accessible.List

        Item {
            objectName: "listClipInside"
            width: parent.width
            height: rows.height

            Column { id: rows; objectName: "clipcontainer"; width: parent.width }
            // The actions on a fleet stand over its rows.
            Item {
                objectName: "menuClip"
                x: parent.width - width - Theme.gutter
                y: Theme.gap
                width: 200

                Box { objectName: "backClip"; width: parent.width; radius: Theme.radius; borderWidth: 1 }
                Item { objectName: "clipcontainer"; y: 8; width: parent.width }
            }
        }
    }
    Divider {}
}
