import Pelorin

NoticeDialog {
    icon: "broadcast-pin"
    title: "A voyage is being recorded"
    text: "Stop reporting to review, rename or export your past voyages."
    buttons: Button { objectName: "bOK"; text: "OK" }
}
