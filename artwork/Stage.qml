import QtQuick
import Pelorin

// The layers of the screen, from the bottom up. Everything on the stage is measured in units.
Item {
    width: Theme.stageWidth
    height: Theme.stageHeight
    scale: Theme.scale
    transformOrigin: Item.TopLeft

    Icon {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(parent.height * 0.2, 160)
        name: "sea"
        color: Theme.night ? "#707070" : "#C9D6FF"
    }
    ReportingPanel { objectName: "veskClip"; visible: false }
    InfoStrip { objectName: "veskInfoClip"; visible: false }
    Rectangle {
        objectName: "statusbarClip"
        width: parent.width
        height: Theme.insetTop
        visible: false
        color: Theme.stage
    }
    IconButton {
        objectName: "bSetup"
        x: Theme.insetLeft
        y: Theme.insetTop
        width: 56
        height: 56
        visible: false
        text: "Settings"
        icon: "list"
        size: 28
    }

    Image { objectName: "blurmapbitmapOptions"; anchors.fill: parent; visible: false; cache: false }
    Rectangle { objectName: "blurClipOptionsBitmapContainer"; anchors.fill: parent; visible: false; color: Theme.dim }
    Item { id: drawerLayer; objectName: "drawerLayer"; anchors.fill: parent }

    Image {
        objectName: "blurClipBitmapContainer"
        anchors.fill: parent
        visible: false
        cache: false

        // A window would have no edge against the blurred drawer, which has its colour.
        Rectangle { anchors.fill: parent; visible: drawerLayer.visibleChildren.length > 0; color: Theme.dim }
    }
    Item {
        objectName: "messageClip"
        property string segment: "off" // the open dialog's id


        anchors.fill: parent
        visible: false

        Rectangle { objectName: "back"; anchors.fill: parent; visible: false; color: Theme.dim }
        Room { objectName: "dialogRoom" }
    }
    Item { objectName: "pickerLayer"; anchors.fill: parent }

    StatusIndicator { objectName: "loadingclip"; visible: false }
    Toast { objectName: "simpleMessageClip"; visible: false }
    Item { objectName: "overlayLayer"; anchors.fill: parent }
}
