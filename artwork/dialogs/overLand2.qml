import Pelorin

NoticeDialog {
    icon: "exclamation-triangle-fill"
    tone: "warning"
    title: "You seem to be over land"
    text: "Stop reporting if your voyage has ended."
    buttons: [
        Button { objectName: "bClose"; text: "Keep reporting" },
        Button { objectName: "bStopCruising"; kind: "danger"; text: "Stop now" }
    ]
}
