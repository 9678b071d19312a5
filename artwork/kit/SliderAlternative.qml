import QtQuick
import Pelorin

// In place of a slider: its caption, the value or the range that it holds, and a button that edits it in a
// dialog of its own. The app shows one or the other.
Item {
    id: row

    property string caption

    width: parent?.cellWidth ?? parent?.width ?? 0
    height: Math.max(Theme.reach, words.height + 12)
    visible: false

    Accessible.role: Accessible.StaticText
    Accessible.name: caption

    Column {
        id: words
        width: change.x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Label { width: parent.width; text: row.caption; size: 15 }
        Label { objectName: "rtext"; width: parent.width; size: 15; strong: true; tone: "accent" }
    }
    Link { id: change; objectName: "bChange"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: "Change" }
}
