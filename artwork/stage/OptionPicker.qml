import QtQuick
import Pelorin

// The list from which a field of a form takes its value.
Item {
    objectName: "scrollListClip"
    anchors.fill: parent

    Rectangle { objectName: "back"; anchors.fill: parent; color: Theme.bar }
    Room {
        Box { objectName: "bWindow"; anchors.fill: parent; color: Theme.panel }
        ListWindow { anchors { fill: parent; topMargin: Theme.barHeight } }
        Bar {
            objectName: "fasaUp"
            titleName: "titletext"

            BarButton { objectName: "bOk"; visible: false; text: "OK" }
        }
    }
}
