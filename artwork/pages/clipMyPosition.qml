import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    Heading { topPadding: 0; bottomPadding: 0; text: "Near me" }
    Item {
        width: parent.width
        height: 132

        // The area's size at the chosen radius: half at 0 nm, whole at 100 nm. It grows from its centre.
        Item {
            objectName: "nearmecircle"
            anchors.centerIn: parent

            Rectangle {
                x: -width / 2
                y: -height / 2
                width: 124
                height: 124
                radius: width / 2
                color: Qt.alpha(Theme.live, 0.25)
                border.color: Theme.accent
                border.width: 2
            }
        }
        Icon { anchors.centerIn: parent; name: "geo-alt-fill"; size: 22 }
    }
    Label {
        objectName: "textMaxDistance"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: 16
        strong: true
        tone: "accent"
    }
    SingleSlider { objectName: "sliderNearme"; caption: "Radius" }
    SwitchRow { objectName: "bShowNearMe"; text: "Show the area near me" }
    SwitchRow { objectName: "bAutoTracking"; text: "Follow my position"; divided: false }

    Heading { bottomPadding: 2; text: "My position comes from" }
    RadioRow { objectName: "bDevice"; text: "This device"; detail: "Its GPS" }
    RadioRow { objectName: "bMapCenter"; text: "The centre of the map" }
    Button { objectName: "bRecord"; visible: false; text: "Record" }
    Button { objectName: "bStop"; visible: false; text: "Stop" }
}
