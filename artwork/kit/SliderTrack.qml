import QtQuick
import Pelorin

// The part of a straight slider that takes presses: a bar and its fill.
Item {
    objectName: "sliderback"
    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.reach

    Box {
        objectName: "barBW"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 6
        radius: 3
        color: Theme.outline
    }
    Box {
        property string segment: "off" // "on" while it is pressed

        objectName: "slidermask"
        anchors.verticalCenter: parent.verticalCenter
        height: 6
        radius: 3
        color: segment === "on" ? Theme.live : Theme.action
    }
}
