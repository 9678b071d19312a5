import Pelorin

NoticeDialog {
    icon: "pencil-fill"
    tone: "warning"
    titleName: "messageText"
    title: "Discard changes?"
    text: "Your entries are not saved yet."
    closable: true
    buttons: [
        Button { objectName: "bSave"; text: "Save" },
        Button { objectName: "bDelete"; kind: "danger"; text: "Discard" }
    ]
}
