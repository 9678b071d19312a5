import QtQuick
import QtQuick.Shapes
import Pelorin

// A dial with two handles and the sector between them, under the two values.
Item {
    id: slider

    property string caption
    readonly property real radius: 55

    width: parent?.cellWidth ?? parent?.width ?? 0
    height: 20 + 2 * radius + Theme.reach

    Accessible.role: Accessible.Dial
    Accessible.name: caption

    Label { objectName: "rtext1"; size: 15; strong: true; tone: "accent" }
    Label { objectName: "rtext2"; anchors.right: parent.right; size: 15; strong: true; tone: "accent" }
    Item {
        id: origin
        objectName: "origin"
        x: slider.width / 2
        y: (slider.height + 20) / 2

        Item { objectName: "sliderback"; anchors.centerIn: parent; width: slider.height - 20; height: width }
        Box {
            objectName: "barBW"
            anchors.centerIn: parent
            width: 2 * slider.radius
            height: width
            radius: slider.radius
            borderWidth: 1
        }
        Shape {
            id: sector

            // Degrees, clockwise from the top.
            property int start: 0
            property int sweep: 0

            objectName: "arcSprite"
            visible: sweep > 0

            ShapePath {
                fillColor: Theme.night ? Theme.action : "#0A8ADA"
                strokeWidth: -1

                PathAngleArc {
                    moveToStart: false
                    radiusX: slider.radius
                    radiusY: slider.radius
                    startAngle: sector.start - 90
                    sweepAngle: sector.sweep
                }
            }
        }
    }
    SliderThumb { objectName: "sliderbutton1"; x: origin.x; y: origin.y - slider.radius }
    SliderThumb { objectName: "sliderbutton2"; x: origin.x; y: origin.y - slider.radius }
}
