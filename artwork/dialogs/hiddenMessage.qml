import Pelorin

NoticeDialog {
    icon: "wrench-adjustable"
    title: "Test message"
    text: "Dialogs open and take taps on this device. Tap OK to go on."
    buttons: [
        Button { objectName: "bOK"; text: "OK" }
    ]
}
