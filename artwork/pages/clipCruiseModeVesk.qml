import QtQuick
import Pelorin

Stack {
    spacing: 0

    Heading { topPadding: 0; text: "Compass" }
    Cells {
        Chip { objectName: "bCompass1"; text: "Full" }
        Chip { objectName: "bCompass2"; text: "Minimal" }
        Chip { objectName: "bCompass3"; text: "None" }
    }

    Heading { text: "Beside the speed" }
    Cells {
        Chip { objectName: "bExtra1"; text: "Speed" }
        Chip { objectName: "bExtra2"; text: "Distance" }
        Chip { objectName: "bExtra3"; text: "Time" }
    }

    Heading { bottomPadding: 2; text: "Keep the screen awake" }
    RadioRow { objectName: "bAwake1"; text: "Always" }
    RadioRow { objectName: "bAwake2"; text: "While reporting" }
    RadioRow { objectName: "bAwake3"; text: "Never" }
    SwitchRow {
        objectName: "bWakeApp"
        labelName: "textWakeApp"
        text: "Warn when a report fails"
        detail: "Brings the app to the front when a report is lost in the background"
        divided: false
    }

    Heading { bottomPadding: 2; text: "Other vessels" }
    Tick { objectName: "bInfo1"; text: "Distance" }
    Tick { objectName: "bInfo2"; text: "Direction" }
    Tick { objectName: "bInfo3"; text: "Speed" }
    Tick { objectName: "bInfo4"; text: "Names" }
    SwitchRow { objectName: "bEstimated"; text: "Estimated positions" }
    SwitchRow { objectName: "bProjected"; text: "Projected courses"; divided: false }
    SingleSlider { objectName: "sliderPredictedCruise"; caption: "Look ahead" }
    Gap { height: Theme.gap }
    MenuRow { objectName: "bAlerts"; icon: "bell"; chevron: true; text: "Alerts" }

    Heading { text: "Statistics" }
    ValueRow { caption: "Average / highest speed"; valueName: "speedtext" }
    ValueRow { caption: "Distance"; valueName: "distancetext" }
    ValueRow { caption: "Time"; valueName: "timetext"; divided: false }
    Gap { height: 12 }
    Button { objectName: "bReset"; kind: "tonal"; text: "Reset statistics" }
}
