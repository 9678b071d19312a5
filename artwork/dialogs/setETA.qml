import Pelorin

CardDialog {
    title: "Time of arrival"
    spacing: 12
    buttons: Button { objectName: "bOK"; text: "OK" }

    EtaSpinners {}
    Cells {
        Chip { objectName: "bLocal"; text: "Local time" }
        Chip { objectName: "bUTC"; text: "UTC" }
    }
}
