import QtQuick
import Pelorin

CardDialog {
    titleName: "stext"
    closable: false
    buttons: Button { objectName: "bOK"; text: "OK" }

    Label { objectName: "vtext"; width: parent.width; size: 18; strong: true; tone: "accent"; horizontalAlignment: Text.AlignHCenter }
    Gap { height: Theme.gap }
    SingleSlider { objectName: "sliderGeneral" }
}
