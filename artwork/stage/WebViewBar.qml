import QtQuick
import Pelorin

// The bar that closes the web view. The page ends where the bar begins.
Rectangle {
    objectName: "webViewButtonsClip"
    y: Theme.stageHeight - Theme.insetBottom - height
    width: Theme.stageWidth
    height: 40
    visible: false
    color: Theme.bar

    Control {
        id: back
        objectName: "back"
        height: parent.height
        radius: 0
        flashColor: Theme.light
        text: "Close"
    }
    Row {
        objectName: "buttonClip"

        readonly property string segment: "close"

        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "x-lg"; size: 16; color: Theme.light }
        Label { text: back.text; strong: true; tone: "light" }
    }
}
