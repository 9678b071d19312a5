import QtQuick
import Pelorin

// A bar with one thumb, under a caption and the value.
Item {
    id: slider

    property string caption

    width: parent?.cellWidth ?? parent?.width ?? 0
    height: track.height + (caption || value.visible ? 20 : 0)

    Accessible.role: Accessible.Slider
    Accessible.name: caption

    Label {
        width: parent.width - (value.visible ? value.width + Theme.gap : 0)
        text: slider.caption
        size: 15
    }
    Label { id: value; objectName: "rtext"; anchors.right: parent.right; size: 15; strong: true; tone: "accent" }
    SliderTrack { id: track }
    SliderThumb { objectName: "sliderbutton"; y: track.y + track.height / 2 }
}
