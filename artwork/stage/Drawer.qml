import QtQuick
import Pelorin

// The settings drawer: a header, and the window through which the pages show.
Item {
    id: drawer
    objectName: "leftClip"

    property real edge: 0 // how far it is pulled out

    x: Theme.insetLeft + edge - width
    y: Theme.insetTop
    height: Theme.stageHeight - y

    Accessible.role: Accessible.Pane
    Accessible.name: words.item?.title ?? ""

    Item {
        objectName: "leftmenuon"
        anchors.fill: parent

        Rectangle { objectName: "back"; anchors.fill: parent; color: Theme.panel }
        Rectangle { id: header; objectName: "backUP"; width: drawer.width; height: 60; color: Theme.bar }
        IconButton { id: hide; objectName: "bHide"; width: 50; y: 6; text: "Back"; icon: "chevron-left"; size: 18 }
        // The title and OK, made after the first frame, which does not show them.
        Loader {
            id: words
            width: drawer.width
            height: header.height
            active: Theme.complete
            sourceComponent: Item {
                readonly property string title: title.text

                Label {
                    id: title
                    objectName: "oText"
                    x: hide.width
                    width: (ok.visible ? ok.x : drawer.width - Theme.gutter) - x
                    height: header.height
                    strong: true
                    tone: "light"
                    font.letterSpacing: 0.6
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                }
                BarButton { id: ok; objectName: "bOK"; x: drawer.width - width - 4; y: 8; visible: false; text: "OK" }
            }
        }
        Item {
            y: header.height
            width: drawer.width
            height: Theme.roomHeight - y
            clip: true

            Column { objectName: "optionsClip"; width: drawer.width }
        }
    }
}
