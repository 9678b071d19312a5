import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    RemovableRow { caption: "Navigational status"; fieldName: "bStatus"; valueName: "statustext"; removeName: "bRemoveStatus" }
    SwitchRow { objectName: "bUnderway"; text: "Underway" }
    SwitchRow { objectName: "bMoored"; text: "Moored" }
    Gap { height: Theme.gutter }
    RangeSlider { objectName: "sliderSpeed"; caption: "Current speed" }
    SliderAlternative { objectName: "sliderSpeedAlternative"; caption: "Current speed" }

    Heading { topPadding: Theme.gap; bottomPadding: 2; text: "Load" }
    SwitchRow { objectName: "bUnknown"; text: "Not given" }
    SwitchRow { objectName: "bInBallast"; text: "In ballast" }
    SwitchRow { objectName: "bPartiallyLaden"; text: "Partially laden" }
    SwitchRow { objectName: "bLaden"; text: "Laden"; divided: false }
}
