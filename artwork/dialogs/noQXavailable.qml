import Pelorin

NoticeDialog {
    icon: "cloud-slash-fill"
    tone: "warning"
    title: "Quendrix cannot be reached"
    text: "The internet works, but the service does not answer. Please try again in a few minutes."
    buttons: Button { objectName: "bOK"; text: "OK" }
}
