import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bCollision"; icon: "exclamation-triangle"; text: "Collision alert" }
    SwitchRow { objectName: "bSound"; text: "With a sound" }
    SwitchRow { objectName: "bAlarmOnYou"; text: "When I stand still" }
    SwitchRow { objectName: "bAlarmOnOther"; text: "When another vessel stands still"; divided: false }
    Heading { text: "Thresholds" }
    SingleSlider { objectName: "sliderTime"; caption: "Warning time" }
    Gap { height: Theme.gutter }
    SingleSlider { objectName: "sliderCPA"; caption: "Closest distance" }
}
