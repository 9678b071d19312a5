import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    RemovableRow { icon: "flag"; caption: "Flag"; fieldName: "bFlag"; valueName: "flagtext"; removeName: "bRemoveFlag" }
    SwitchRow { objectName: "bAnonymized"; icon: "incognito"; text: "Anonymized" }
    Gap { height: Theme.gutter }
    RangeSlider { objectName: "sliderYearOfBuild"; caption: "Year of build" }
    SliderAlternative { objectName: "sliderYearOfBuildAlternative"; caption: "Year of build" }
    Gap { height: Theme.gutter }
    RangeSlider { objectName: "sliderOverallLength"; caption: "Overall length" }
    SliderAlternative { objectName: "sliderOverallLengthAlternative"; caption: "Overall length" }
}
