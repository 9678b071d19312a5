import Pelorin

NoticeDialog {
    icon: "exclamation-triangle-fill"
    tone: "error"
    title: "Reporting has stopped"
    text: "You seemed to be over land. Your voyage is saved; start again when you are back on the water."
    buttons: [
        Button { objectName: "bRestoreCruising"; text: "Start again" },
        Button { objectName: "bClose"; kind: "tonal"; text: "Close" }
    ]
}
