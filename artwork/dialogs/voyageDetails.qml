import QtQuick
import Pelorin

FormDialog {
    title: "My voyage"
    buttons: [
        Button { objectName: "bStartCruising"; text: "Start reporting" },
        Button { objectName: "bUpdateVoyage"; visible: false; text: "Update voyage" }
    ]

    Card {
        padding: 12

        Label { objectName: "vesselname_text"; width: parent.width; strong: true }
        Row {
            spacing: 4

            Label { id: caption; text: "MMSI"; size: 13; tone: "muted" }
            Label { objectName: "mmsi_text"; width: parent.parent.width - caption.width - 4; size: 13; tone: "muted" }
        }
    }
    Gap {}
    FieldRow { objectName: "bDestination"; icon: "geo-alt"; caption: "Destination"; valueName: "destination_text" }
    FieldRow { objectName: "bETA"; icon: "clock"; caption: "ETA"; valueName: "eta_text"; divided: false }
    Column {
        x: 34
        width: parent.width - x
        spacing: 10

        Cells {
            spacing: 6

            Chip { objectName: "bHour1"; text: "+1 h" }
            Chip { objectName: "bHour2"; text: "+2 h" }
            Chip { objectName: "bHour3"; text: "+3 h" }
            Chip { objectName: "bHour4"; text: "+4 h" }
        }
        Divider {}
    }
    FieldRow { objectName: "bStatus"; icon: "compass"; caption: "Status"; valueName: "status_text" }
    FieldRow { objectName: "bDraught"; icon: "water"; caption: "Draught (m)"; valueName: "draught_text" }
}
