import Pelorin

NoticeDialog {
    icon: "lock-fill"
    tone: "warning"
    title: "You are reporting"
    text: "Your vessel cannot be changed during a voyage. Stop reporting first."
    buttons: Button { objectName: "bOK"; text: "OK" }
}
