import Pelorin

CardDialog {
    title: "Length and width"
    buttons: Button { objectName: "bOK"; text: "OK" }

    Cells {
        Spinner { objectName: "sliderLengthClip"; caption: "Length" }
        Spinner { objectName: "sliderWidthClip"; caption: "Width" }
    }
}
