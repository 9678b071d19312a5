import QtQuick
import Pelorin

// One picture, which the app loads and sizes.
Item {
    anchors.fill: parent

    Popup {
        widest: Theme.sideways ? 400 : 316
        height: Theme.sideways ? 316 : 400
        Accessible.name: "Message"

        Image {
            objectName: "bannerClip"
            anchors.centerIn: parent
            smooth: true

            Accessible.role: Accessible.Link
            Accessible.name: "Read more"
        }
        IconButton { objectName: "bClose"; anchors.right: parent.right; text: "Close"; icon: "x-lg"; size: 18; color: Theme.muted }
    }
}
