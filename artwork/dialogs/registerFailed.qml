import Pelorin

NoticeDialog {
    icon: "exclamation-triangle-fill"
    tone: "error"
    title: "Could not register"
    text: "Your account was not created. Check your details and try again."
    closable: true
    buttons: Button { objectName: "bTryAgain"; text: "Try again" }
}
