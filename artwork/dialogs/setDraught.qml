import Pelorin

CardDialog {
    title: "Draught"
    buttons: Button { objectName: "bOK"; text: "OK" }

    Cells { Spinner { objectName: "sliderDraught"; caption: "Depth below the waterline" } }
}
