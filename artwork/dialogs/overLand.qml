import Pelorin

NoticeDialog {
    icon: "exclamation-triangle-fill"
    tone: "error"
    title: "You seem to be over land"
    text: "Reporting will stop"
    emphasisName: "text_counter"
    buttons: [
        Button { objectName: "bContinueAnyway"; text: "Continue anyway" },
        Button { objectName: "bStopCruising"; kind: "danger"; text: "Stop now" }
    ]
}
