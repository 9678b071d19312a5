import QtQuick
import Pelorin

// A large dialog: a title bar, a scrolling column of children and a foot with buttons. It fills a phone,
// and floats where there is more room.
Item {
    id: dialog

    default property alias content: body.content
    property alias buttons: foot.buttons
    property alias actions: bar.actions
    property alias title: bar.text
    property alias titleName: bar.titleName
    property alias closable: bar.closable
    property alias backable: bar.backable
    property bool titled: true // has a title bar
    property alias spacing: body.spacing

    readonly property int tallest: 740
    readonly property bool floating: height > tallest
    readonly property real radius: floating ? Theme.windowRadius : 0

    anchors.fill: parent

    Item {
        id: window
        objectName: "bWindow"
        anchors.centerIn: parent
        width: dialog.floating ? Math.min(dialog.width - 2 * Theme.gap, 440) : dialog.width
        height: Math.min(dialog.height, dialog.tallest)

        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        // It starts under the bar, or it would show as a fringe around the bar's corners.
        Box {
            anchors { fill: parent; topMargin: dialog.titled ? Theme.gutter : 0 }
            radius: dialog.radius
            color: Theme.panel
        }
        Item {
            objectName: "scrollClip"
            y: dialog.titled ? bar.height : 0
            width: window.width
            height: foot.y - y - (foot.filled ? 0 : dialog.radius / 2)
            clip: true

            Stack { id: body; objectName: "scrollClipInside" }
        }
        Bar { id: bar; objectName: "fasaUp"; visible: dialog.titled; radius: dialog.radius }
        BottomBar { id: foot }
        BusyMark { objectName: "loadingClip"; anchors.centerIn: parent; visible: false }

        // By day the bar has the colour of the stage around a floating window: an edge shows where it begins.
        Box {
            anchors.fill: parent
            visible: dialog.floating && !Theme.night
            radius: dialog.radius
            color: "transparent"
            borderColor: "#70FFFFFF"
            borderWidth: 1
        }
    }
}
