import QtQuick
import Pelorin

// An entry of the option picker.
ListRow {
    id: row

    property bool compact: false

    height: compact ? 30 : 50
    Accessible.name: name.text

    Box { objectName: "selectedClip"; anchors.fill: parent; visible: row.selected; color: Theme.actionTint }
    Label {
        id: name
        objectName: "line1"
        x: Theme.gutter
        width: bullet.x - x - Theme.gap
        height: row.height
        text: row.text
        size: row.compact ? 14 : 16
        strong: row.selected
    }
    Icon {
        id: bullet
        objectName: "selectedBullet"
        x: row.width - width - Theme.gutter
        anchors.verticalCenter: parent.verticalCenter
        visible: row.selected
        name: "check-circle-fill"
        size: row.compact ? 16 : 20
    }
}
