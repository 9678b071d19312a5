import Pelorin

NoticeDialog {
    icon: "chat-dots-fill"
    title: "Help us improve"
    text: "Would you like to tell us what could be better?"
    closable: true
    buttons: [
        Button { objectName: "bYes"; text: "Yes" },
        Button { objectName: "bNo"; kind: "tonal"; text: "No, thanks" }
    ]
}
