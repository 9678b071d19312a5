import Pelorin

NoticeDialog {
    icon: "cloud-arrow-down-fill"
    tone: "warning"
    title: "Update required"
    text: "This version no longer works with Quendrix. Update the app to go on reporting."
    buttons: Button { objectName: "bUpdatenow"; text: "Update now" }
}
