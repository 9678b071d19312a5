import Pelorin

IdDialog {
    title: "Device ID"
    text: "Quote it when you write to support."
    buttons: [
        Button { objectName: "bOK"; text: "OK" }
    ]
}
