import QtQuick
import Pelorin

// A small window with a title bar, a column of children and buttons. Sideways, the buttons stand beside them.
Item {
    id: dialog

    default property alias content: body.data
    property alias buttons: actions.data
    property alias title: bar.text
    property alias titleName: bar.titleName
    property alias closable: bar.closable
    property alias backable: bar.backable
    property alias spacing: body.spacing
    property real padding: Theme.gutter // beside and below the children
    property bool high: false // stays clear of a soft keyboard

    readonly property bool split: Theme.sideways && actions.children.length > 0

    anchors.fill: parent

    Popup {
        id: window
        y: dialog.high && scale === 1 ? Math.min((Theme.roomHeight - height) / 2, Theme.sideways ? 4 : Theme.roomHeight * 0.08)
                                      : (Theme.roomHeight - height) / 2
        widest: dialog.split ? 600 : 380
        height: Math.max(body.y + body.height + dialog.padding, actions.y + actions.height + Theme.gutter)
        Accessible.name: dialog.title

        Bar { id: bar; objectName: "fasaUp"; y: 2; plain: true }
        Column {
            id: body
            x: dialog.padding
            y: bar.y + bar.height + 2
            width: (dialog.split ? actions.x - Theme.gutter : window.width - x) - x
            spacing: Theme.gap
        }
        Cells {
            id: actions
            x: window.width - width - Theme.gutter
            y: dialog.split ? body.y : body.y + body.height + (children.length > 0 ? Theme.gutter : 0)
            width: dialog.split ? window.width * 0.3 : window.width - 2 * Theme.gutter
            stacked: true
        }
    }
}
