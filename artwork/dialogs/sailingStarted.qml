import Pelorin

NoticeDialog {
    icon: "broadcast"
    tone: "success"
    title: "Reporting has started"
    text: "Your position goes to Quendrix as soon as there is a good fix. Fair winds!"
    buttons: Button { objectName: "bClose"; text: "Close" }
}
