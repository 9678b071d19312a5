import Pelorin

NoticeDialog {
    icon: "exclamation-triangle-fill"
    tone: "error"
    title: "Could not register your boat"
    text: "Quendrix gave it no number. Check your connection and try again."
    closable: true
    buttons: Button { objectName: "bTryAgain"; text: "Try again" }
}
