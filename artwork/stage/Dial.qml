import QtQuick
import Pelorin

// The compass rose of the main screen. It lights up while positions are being sent.
Item {
    id: dial

    property bool live: false
    property real progress: 1 // of the rings' spreading

    height: width

    Icon { name: "rose"; size: dial.width; color: Theme.lightMuted }
    Box {
        anchors.centerIn: parent
        width: dial.width * (0.48 + 0.34 * dial.progress)
        height: width
        radius: width / 2
        visible: dial.live
        color: Qt.tint(Theme.stage, Qt.alpha(Theme.live, 0.1))
    }
    Box {
        anchors.centerIn: parent
        width: dial.width * (0.48 + 0.17 * dial.progress)
        height: width
        radius: width / 2
        visible: dial.live
        color: Qt.tint(Theme.stage, Qt.alpha(Theme.live, 0.26))
    }
    Box {
        anchors.centerIn: parent
        width: dial.width * 0.48
        height: width
        radius: width / 2
        color: dial.live ? Theme.live : Theme.glass
    }
    Icon { anchors.centerIn: parent; name: "bow"; size: dial.width * 0.3; color: dial.live ? Theme.stage : Theme.light }
}
