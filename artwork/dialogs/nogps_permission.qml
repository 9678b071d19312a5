import Pelorin

NoticeDialog {
    icon: "shield-lock-fill"
    tone: "error"
    title: "Location is not allowed"
    text: "The app may not read your position. Allow location for it in the device's settings and try again."
    buttons: Button { objectName: "bOK"; text: "OK" }
}
