import Pelorin

FormDialog {
    title: "Vessel identity"
    buttons: Button { objectName: "bOK"; text: "OK" }

    FieldRow { objectName: "bVesselName"; icon: "tag"; caption: "Name"; valueName: "name_text" }
    FieldRow { objectName: "bVesselType"; icon: "life-preserver"; caption: "Type"; valueName: "type_text" }
    FieldRow { objectName: "bFlag"; icon: "flag"; caption: "Flag"; valueName: "flag_text" }
}
