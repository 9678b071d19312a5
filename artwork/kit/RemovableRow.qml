import QtQuick
import Pelorin

// A field row with a button beside it that takes its value away. The app shows the button.
Item {
    id: row

    property alias icon: field.icon
    property alias caption: field.caption
    property alias fieldName: field.objectName
    property alias valueName: field.valueName
    property alias removeName: remove.objectName

    width: parent?.width ?? 0
    height: field.height

    FieldRow { id: field; width: remove.visible ? remove.x : row.width; chevron: !remove.visible; divided: false }
    IconButton {
        id: remove
        x: row.width - width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        text: `Remove: ${row.caption}`
        icon: "x-circle"
        color: Theme.error
    }
    Divider { x: row.icon ? 34 : 0; y: row.height - 1; width: row.width - x }
}
