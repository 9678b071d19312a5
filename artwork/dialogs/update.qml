import Pelorin

NoticeDialog {
    icon: "cloud-arrow-down-fill"
    title: "An update is ready"
    text: "A newer version of the app is available. You can get it now or carry on with this one."
    buttons: [
        Button { objectName: "bUpdatenow"; text: "Update now" },
        Button { objectName: "bUpdatelater"; kind: "tonal"; text: "Later" }
    ]
}
