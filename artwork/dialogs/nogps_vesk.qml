import Pelorin

NoticeDialog {
    icon: "geo-alt-fill"
    tone: "error"
    title: "Location is off"
    text: "Reporting has not started. Switch on the location for Pelorin, and start again."
    buttons: Button { objectName: "bOK"; text: "OK" }
}
