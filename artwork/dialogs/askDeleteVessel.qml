import Pelorin

NoticeDialog {
    icon: "trash-fill"
    tone: "error"
    titleName: "messageText"
    title: "Delete this vessel?"
    text: "It is removed from your list on this device. Your past voyages stay."
    closable: true
    buttons: [
        Button { objectName: "bCancel"; text: "Keep it" },
        Button { objectName: "bDelete"; kind: "danger"; text: "Delete" }
    ]
}
