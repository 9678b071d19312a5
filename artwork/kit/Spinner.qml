import QtQuick
import Pelorin

// A value between an Up and a Down button, under a caption if it has one. A NumberSpinner works it.
Item {
    id: spinner

    property string caption

    width: parent?.cellWidth ?? 56
    height: body.y + body.height

    Accessible.role: Accessible.SpinBox
    Accessible.name: caption

    Label {
        width: parent.width
        text: spinner.caption
        size: 12
        tone: "muted"
        horizontalAlignment: Text.AlignHCenter
    }
    Box {
        id: body
        y: spinner.caption ? 20 : 0
        width: parent.width
        height: 3 * Theme.reach
        radius: Theme.radius

        IconButton {
            objectName: "bUp"
            width: parent.width
            height: Theme.reach
            text: `${spinner.caption} up`
            icon: "chevron-up"
            color: Theme.accent
        }
        Box {
            objectName: "area"
            y: Theme.reach
            width: parent.width
            height: Theme.reach
            color: Theme.actionTint

            Label {
                objectName: "nText"
                anchors { fill: parent; margins: 3 }
                size: spinner.width < 80 ? 17 : 22
                strong: true
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
        }
        IconButton {
            objectName: "bDown"
            y: 2 * Theme.reach
            width: parent.width
            height: Theme.reach
            text: `${spinner.caption} down`
            icon: "chevron-down"
            color: Theme.accent
        }
    }
}
