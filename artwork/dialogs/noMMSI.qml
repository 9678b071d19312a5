import Pelorin

NoticeDialog {
    icon: "question-circle-fill"
    title: "No MMSI?"
    text: "Quendrix can register your boat and give it a number to report under. If it has an MMSI, go back and enter it."
    closable: true
    buttons: Button { objectName: "bYes"; text: "Register my boat" }
}
