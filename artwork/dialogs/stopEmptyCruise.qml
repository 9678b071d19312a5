import Pelorin

NoticeDialog {
    icon: "flag-fill"
    title: "Reporting has stopped"
    text: "The voyage was too short to keep. You can start a new one."
    buttons: [
        Button { objectName: "bKeepCruising"; text: "Start again" },
        Button { objectName: "bClose"; kind: "tonal"; text: "Close" }
    ]
}
