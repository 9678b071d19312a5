import QtQuick
import Pelorin

// The bar that closes the web view. The page ends where the bar begins.
Rectangle {
    id: bar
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
    // Made when it is first shown, and kept.
    Loader {
        anchors.centerIn: parent
        active: bar.visible || status === Loader.Ready
        sourceComponent: Row {
            objectName: "buttonClip"

            readonly property string segment: "close"

            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "x-lg"; size: 16; color: Theme.light }
            Label { text: back.text; strong: true; tone: "light" }
        }
    }
}
