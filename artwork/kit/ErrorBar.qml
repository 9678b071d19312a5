import QtQuick
import Pelorin

// What is wrong with a form. The app shows it, and a tap hides it.
Box {
    property alias text: words.text

    objectName: "messageClip"
    width: parent?.width ?? 0
    height: Math.max(Theme.reach, words.height + 20)
    visible: false
    radius: Theme.radius
    color: Theme.danger

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "exclamation-circle-fill"; size: 18; color: Theme.light }
    Paragraph {
        id: words
        objectName: "message_text"
        x: 42
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 12
        size: 14
        lineHeight: 1
        font.weight: Font.Medium
        tone: "light"
        maximumLineCount: 4
        elide: Text.ElideRight
    }
}
