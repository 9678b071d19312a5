import QtQuick
import Pelorin

// Three rows of a longer list; the middle one is the chosen one. A WheelColumn fills and turns it.
Box {
    id: wheel

    property string caption // its accessible name
    property var items: []
    readonly property string text: items[content.middleRow] ?? ""
    readonly property int rowHeight: 40

    width: parent?.cellWidth ?? 56
    height: 3 * rowHeight
    radius: Theme.radius

    Accessible.role: Accessible.List
    Accessible.name: caption
    Accessible.description: text

    Box { y: wheel.rowHeight; width: parent.width; height: wheel.rowHeight; color: Theme.actionTint }
    Item {
        objectName: "clipInside"
        anchors.fill: parent
        clip: true

        Item {
            id: content

            readonly property int middleRow: Math.round(-y / wheel.rowHeight)

            objectName: "contentClip"
            width: parent.width
            // An empty row at either end lets the first and the last item reach the middle.
            height: (wheel.items.length + 2) * wheel.rowHeight

            Repeater {
                model: wheel.items

                Label {
                    required property int index
                    required property string modelData

                    objectName: `clip${index + 1}`
                    y: (index + 1) * wheel.rowHeight
                    width: content.width
                    height: wheel.rowHeight
                    text: modelData
                    size: 17
                    strong: index === content.middleRow
                    tone: strong ? "text" : "muted"
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
