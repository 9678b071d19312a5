import Pelorin

NoticeDialog {
    icon: "check-circle-fill"
    tone: "success"
    title: "Your account is ready"
    text: "Log in to put your boat on the map."
    closable: true
    buttons: [
        Button { objectName: "bLogin"; text: "Log in" },
        Button { objectName: "bLater"; kind: "tonal"; text: "Later" }
    ]
}
