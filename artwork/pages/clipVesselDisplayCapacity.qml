import QtQuick
import Pelorin

Stack {
    spacing: Theme.gutter

    RangeSlider { objectName: "sliderGrossTonnage"; caption: "Gross tonnage" }
    RangeSlider { objectName: "sliderDeadweight"; caption: "Deadweight" }
    RangeSlider { objectName: "sliderTEU"; caption: "Containers (TEU)" }
    RangeSlider { objectName: "sliderLiquidGas"; caption: "Liquid gas" }
}
