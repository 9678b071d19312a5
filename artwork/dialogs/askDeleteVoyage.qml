import Pelorin

NoticeDialog {
    icon: "trash3-fill"
    tone: "error"
    title: "Delete this voyage?"
    titleName: "messageText"
    text: "Its track is removed from this device for good."
    closable: true
    buttons: [
        Button { objectName: "bCancel"; text: "Keep it" },
        Button { objectName: "bDelete"; kind: "danger"; text: "Delete" }
    ]
}
