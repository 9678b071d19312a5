import QtQuick
import Pelorin

// A bar with two thumbs, under a caption and the two values.
Item {
    id: slider

    property string caption

    width: parent?.cellWidth ?? parent?.width ?? 0
    height: track.height + lower.y + 20

    Accessible.role: Accessible.Slider
    Accessible.name: caption

    Label { width: parent.width; text: slider.caption; size: 15 }
    Label { id: lower; objectName: "rtext1"; y: slider.caption ? 24 : 0; size: 15; strong: true; tone: "accent" }
    Label { objectName: "rtext2"; anchors.right: parent.right; y: lower.y; size: 15; strong: true; tone: "accent" }
    SliderTrack { id: track }
    SliderThumb { objectName: "sliderbutton1"; y: track.y + track.height / 2 }
    SliderThumb { objectName: "sliderbutton2"; y: track.y + track.height / 2 }
}
