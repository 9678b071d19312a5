import Pelorin

NoticeDialog {
    icon: "wifi-off"
    tone: "error"
    title: "Your position was not sent"
    text: "Check the internet connection. Pelorin goes on recording, and reports again as soon as it can."
    buttons: Button { objectName: "bClose"; text: "Close" }

    Tick { objectName: "bDontShow"; text: "Don't show this again" }
}
