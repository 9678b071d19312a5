import Pelorin

NoticeDialog {
    icon: "wifi-off"
    tone: "error"
    title: "No internet connection"
    text: "Your position cannot be reported while the device is offline. Check mobile data or Wi-Fi."
    buttons: Button { objectName: "bOK"; text: "OK" }
}
