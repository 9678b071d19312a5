import QtQuick
import Pelorin

// Stands in for a list without rows. Children follow its words.
Column {
    property alias icon: badge.icon
    property alias text: words.text

    anchors.centerIn: parent
    width: Math.min((parent?.width ?? 0) - 4 * Theme.gutter, 280)
    visible: false
    spacing: 10

    Badge { id: badge; anchors.horizontalCenter: parent.horizontalCenter }
    Paragraph { id: words; centered: true }
}
