import QtQuick
import Pelorin

// A dialog that tells or asks one thing. Children stand between its words and its buttons.
Item {
    id: dialog

    default property alias content: extra.data
    property alias buttons: actions.data
    property alias icon: badge.icon
    property alias tone: badge.tone
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias text: words.text
    property alias textName: words.objectName
    property alias emphasis: stress.text // a last line, in the tone's colour
    property alias emphasisName: stress.objectName
    property bool closable: false // holds `bClose` in its corner

    readonly property bool split: Theme.sideways && extra.children.length + actions.children.length > 0

    anchors.fill: parent

    Popup {
        id: window

        readonly property real pane: dialog.split ? (width - 64) / 2 : width - 2 * Theme.gutter
        readonly property real stackedFoot: head.height + 42

        widest: dialog.split ? 600 : 360
        height: dialog.split ? Math.max(head.height + 48, foot.height + (dialog.closable ? 68 : 40))
                             : stackedFoot + foot.height + (foot.height > 0 ? Theme.gutter : Theme.gap)
        Accessible.name: dialog.title

        Column {
            id: head
            x: dialog.split ? 24 : 20
            y: dialog.split ? (window.height - height) / 2 : 24
            width: dialog.split ? window.pane : window.pane - 8
            spacing: 6

            Item {
                width: parent.width
                height: badge.height + 8
                visible: dialog.icon !== ""

                Badge { id: badge; anchors.horizontalCenter: parent.horizontalCenter }
            }
            Paragraph {
                id: heading
                objectName: "title_label"
                leftPadding: dialog.closable && !dialog.icon ? 30 : 0
                rightPadding: leftPadding
                visible: text !== ""
                centered: true
                size: 19
                strong: true
                tone: "text"
                lineHeight: 1
                maximumLineCount: 4
                elide: Text.ElideRight
            }
            Paragraph { id: words; objectName: "stext"; visible: text !== ""; centered: true }
            Paragraph { id: stress; visible: text !== ""; centered: true; size: 20; strong: true; tone: dialog.tone }
        }
        Column {
            id: foot
            x: window.width - width - (dialog.split ? 20 : Theme.gutter)
            y: dialog.split ? (window.height - height) / 2 + (dialog.closable ? 16 : 0) : window.stackedFoot
            width: window.pane
            spacing: 12

            Column { id: extra; x: 4; width: parent.width - 8 }
            Cells { id: actions; stacked: true }
        }
        IconButton {
            objectName: dialog.closable ? "bClose" : ""
            anchors.right: parent.right
            visible: dialog.closable
            text: "Close"
            icon: "x-lg"
            size: 18
            color: Theme.muted
        }
    }
}
