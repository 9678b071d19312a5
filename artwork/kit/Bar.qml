import QtQuick
import Pelorin

// The title bar of a window. Children stand at its right end, before the close button.
Item {
    id: bar

    default property alias actions: more.data
    property alias text: title.text
    property alias titleName: title.objectName
    property bool closable: true // holds `bClose`
    property bool backable: false // holds `bBack`
    property bool showsBack: true // and shows it
    property real radius: 0 // of the top corners
    property bool plain: false // has no ground of its own

    readonly property color ink: plain ? Theme.muted : Theme.light

    width: parent?.width ?? 0
    height: Theme.barHeight

    Item {
        objectName: "barClip"
        anchors.fill: parent
        visible: !bar.plain

        Box { anchors { fill: parent; bottomMargin: Theme.gap } radius: bar.radius; color: Theme.bar }
        Box { anchors { fill: parent; topMargin: Theme.windowRadius } color: Theme.bar }
    }
    IconButton {
        id: back
        objectName: bar.backable ? "bBack" : ""
        height: bar.height
        visible: bar.backable && bar.showsBack
        text: "Back"
        icon: "chevron-left"
        color: bar.ink
    }
    Label {
        id: title
        objectName: "title_label"
        x: back.visible ? back.width : Theme.gutter
        width: more.x - x
        height: bar.height
        size: 17
        strong: true
        tone: bar.plain ? "text" : "light"
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14

        Accessible.role: Accessible.Heading
    }
    Row { id: more; x: (close.visible ? close.x : bar.width - 2) - width; anchors.verticalCenter: parent.verticalCenter }
    IconButton {
        id: close
        objectName: bar.closable ? "bClose" : ""
        x: bar.width - width - 2
        height: bar.height
        visible: bar.closable
        text: "Close"
        icon: "x-lg"
        color: bar.ink
    }
}
