import Pelorin

NoticeDialog {
    icon: "box-arrow-right"
    title: "Leave Pelorin?"
    text: "No position is reported while the app is closed."
    buttons: [
        Button { objectName: "bNo"; text: "Stay" },
        Button { objectName: "bYes"; kind: "danger"; text: "Exit" }
    ]
}
