import QtQuick
import Pelorin

CardDialog {
    titleName: "stext"
    closable: false
    buttons: Button { objectName: "bOK"; text: "OK" }

    RangeSlider { objectName: "sliderGeneral" }
}
