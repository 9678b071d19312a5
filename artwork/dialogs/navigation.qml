import Pelorin

NoticeDialog {
    icon: "compass-fill"
    tone: "warning"
    title: "Not for navigation"
    text: "This app does not replace charts, instruments or a proper lookout. Never rely on it for your safety."
    buttons: Button { objectName: "bOK"; text: "I understand" }
}
