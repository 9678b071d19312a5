import Pelorin

NoticeDialog {
    icon: "exclamation-triangle-fill"
    tone: "warning"
    title: "Estimated positions"
    text: "These positions are worked out from the last known course and speed. A vessel may be somewhere else."
    closable: true
    buttons: Button { objectName: "bOK"; text: "Show them" }
}
