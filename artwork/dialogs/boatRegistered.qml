import Pelorin

NoticeDialog {
    icon: "check-circle-fill"
    tone: "success"
    title: "Your boat is registered"
    text: "It now has a number of its own, and you can report its position."
    closable: true
    buttons: Button { objectName: "bOK"; text: "OK" }
}
