import Pelorin

NoticeDialog {
    icon: "envelope-check-fill"
    tone: "success"
    title: "Check your e-mail"
    text: "We have sent you a link. Follow it to choose a new password, then log in."
    textName: "line1_label"
    buttons: Button { objectName: "bOk"; text: "OK" }
}
