import QtQuick
import Pelorin

Stack {
    spacing: Theme.gutter

    RangeSlider { objectName: "sliderGrossTonnage"; caption: "Gross tonnage" }
    SliderAlternative { objectName: "sliderGrossTonnageAlternative"; caption: "Gross tonnage" }
    RangeSlider { objectName: "sliderDeadweight"; caption: "Deadweight" }
    SliderAlternative { objectName: "sliderDeadweightAlternative"; caption: "Deadweight" }
    RangeSlider { objectName: "sliderTEU"; caption: "Containers (TEU)" }
    SliderAlternative { objectName: "sliderTEUAlternative"; caption: "Containers (TEU)" }
    RangeSlider { objectName: "sliderLiquidGas"; caption: "Liquid gas" }
    SliderAlternative { objectName: "sliderLiquidGasAlternative"; caption: "Liquid gas" }
}
