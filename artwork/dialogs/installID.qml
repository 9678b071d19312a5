import Pelorin

IdDialog {
    title: "Installation ID"
    text: "Quote it when you write to support."
    buttons: [
        Button { objectName: "bCopy"; kind: "tonal"; icon: "clipboard"; text: "Copy" },
        Button { objectName: "bOK"; text: "OK" }
    ]
}
