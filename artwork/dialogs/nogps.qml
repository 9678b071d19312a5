import Pelorin

NoticeDialog {
    icon: "geo-alt-fill"
    tone: "error"
    title: "No position"
    text: "The device cannot tell where it is. Turn on location in its settings and try again."
    buttons: Button { objectName: "bOK"; text: "OK" }
}
