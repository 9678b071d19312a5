import Pelorin

NoticeDialog {
    icon: "phone-fill"
    title: "Get the companion app"
    text: "It is waiting for you in the store."
    closable: true
    buttons: Button { objectName: "bDownload"; text: "Download" }
}
