import QtQuick
import Pelorin

// The app does not draw these switches: they show the values of a fresh launch.
Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bShipsGroup"; text: "Show vessels"; segment: "on" }
    SwitchRow { objectName: "bDisplayNames"; text: "Vessel names"; divided: false }

    Heading { text: "Types" }
    SwitchRow { objectName: "bShip7"; text: "Cargo Vessels" }
    SwitchRow { objectName: "bShip8"; text: "Tankers" }
    SwitchRow { objectName: "bShip6"; text: "Passenger Vessels" }
    SwitchRow { objectName: "bShip3"; text: "Tugs & Special Craft" }
    SwitchRow { objectName: "bShip2"; text: "Fishing" }
    SwitchRow { objectName: "bShip9"; text: "Pleasure Craft" }
    SwitchRow { objectName: "bShip4"; text: "High Speed Craft" }
    SwitchRow { objectName: "bShip1"; text: "Navigation Aids" }
    SwitchRow { objectName: "bShip0"; text: "Unspecified Ships"; divided: false }

    Heading { text: "Status" }
    SwitchRow { objectName: "bUnderway"; text: "Underway"; segment: "on" }
    SwitchRow { objectName: "bMoored"; text: "Moored"; segment: "on"; divided: false }

    Column {
        objectName: "group2Clip"
        width: parent.width

        Heading { text: "Appearance" }
        VesselStyleChips {}
        Gap {}
        SwitchRow { objectName: "bAnonymized"; text: "Anonymized vessels" }
        SwitchRow { objectName: "bIconSize"; text: "Size by length"; segment: "on" }
        SwitchRow { objectName: "bWake"; text: "Wake"; segment: "on" }
        SwitchRow { objectName: "bProjected"; text: "Projected course"; divided: false }
        SingleSlider { objectName: "sliderPredicted"; caption: "Look ahead" }
        SliderAlternative { objectName: "sliderPredictedAlternative"; caption: "Look ahead" }
    }
    Column {
        objectName: "group3Clip"
        width: parent.width
        topPadding: Theme.gap
        bottomPadding: Theme.gap

        Button { objectName: "bSwitchToAdvanced"; kind: "tonal"; text: "Advanced options" }
    }
}
