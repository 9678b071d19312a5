import Pelorin

FormDialog {
    title: "My vessel"
    buttons: Button { objectName: "bOK"; text: "Save vessel" }

    Cells {
        bottomPadding: Theme.gap

        Chip { objectName: "bMotorBoat"; text: "Motor boat" }
        Chip { objectName: "bSailBoat"; text: "Sail boat" }
        Chip { objectName: "bOther"; text: "Other" }
    }
    FieldRow { objectName: "bVesselName"; icon: "tag"; caption: "Name"; valueName: "name_text" }
    FieldRow { objectName: "bMMSI"; icon: "hash"; caption: "MMSI, if the boat has one"; valueName: "mmsi_text" }
    FieldRow { objectName: "bCountry"; icon: "flag"; caption: "Flag"; valueName: "country_text" }
    FieldRow { objectName: "bVesselType"; icon: "life-preserver"; caption: "Kind of boat"; valueName: "subtype_text" }
    FieldRow { objectName: "bCallSign"; icon: "broadcast"; caption: "Call sign"; valueName: "callsign_text" }
    FieldRow { objectName: "bLengthWidth"; icon: "rulers"; caption: "Length and width"; valueName: "lengthwidth_text" }
    FieldRow { objectName: "bRole"; icon: "person"; caption: "Your role"; valueName: "role_text"; divided: false }
}
