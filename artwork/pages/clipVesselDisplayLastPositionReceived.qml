import QtQuick
import Pelorin

Stack {
    spacing: Theme.gap

    Paragraph { size: 14; text: "Show only the vessels whose last position was received" }
    Label { objectName: "lastPositionText"; width: parent.width; size: 18; strong: true; tone: "accent" }
    SingleSlider { objectName: "sliderLastPositionReceived"; Accessible.name: "Last position received" }
    SliderAlternative { objectName: "sliderLastPositionAlternative"; caption: "Last position received" }
}
