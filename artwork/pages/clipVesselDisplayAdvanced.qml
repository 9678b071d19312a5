import QtQuick
import Pelorin

Stack {
    component Category: MenuRow {
        chevron: true
        value: checked ? "On" : ""
    }

    Heading { topPadding: 0; bottomPadding: 2; text: "Filters" }
    Category { objectName: "bSettingsShipType"; icon: "collection"; text: "Ship type" }
    Category { objectName: "bSettingsCapacity"; icon: "box-seam"; text: "Capacity" }
    Category { objectName: "bSettingsOtherParticulars"; icon: "rulers"; text: "Other particulars" }
    Category { objectName: "bSettingsCurrentStatus"; icon: "speedometer2"; text: "Current status" }
    Category { objectName: "bSettingsSmartFilters"; icon: "funnel"; text: "Smart filters" }
    Category { objectName: "bSettingsVoyage"; icon: "compass"; text: "Voyage" }
    Category { objectName: "bSettingsLastPositionReceived"; icon: "clock-history"; text: "Last position" }
    Paragraph {
        objectName: "styleClip"
        topPadding: 10
        size: 13
        text: "Your plan does not include the filter by the age of the last position."
    }
    Gap { visible: reset.visible; height: 12 }
    Button { id: reset; objectName: "bResetFilters"; kind: "danger"; text: "Reset filters" }

    Heading { text: "Appearance" }
    VesselStyleChips {}
    Gap {}
    SwitchRow { objectName: "bIconSize"; text: "Size by length" }
    SwitchRow { objectName: "bWake"; text: "Wake" }
    SwitchRow { objectName: "bProjected"; text: "Projected course"; divided: false }
    SingleSlider { objectName: "sliderPredicted"; caption: "Look ahead" }
    SliderAlternative { objectName: "sliderPredictedAlternative"; caption: "Look ahead" }

    Heading { bottomPadding: 2; text: "Labels" }
    Tick { objectName: "bInfo1"; text: "Name" }
    Tick { objectName: "bInfo2"; text: "Speed" }
    Tick { objectName: "bInfo3"; text: "Destination" }
    Tick { objectName: "bInfo4"; text: "Age of the position" }
    Tick { objectName: "bInfo5"; text: "Flag" }
    Link { objectName: "bRemoveLabels"; text: "Remove all labels" }
    Gap { height: 12 }
    Button { objectName: "bSwitchToSimple"; kind: "tonal"; text: "Simple options" }
}
