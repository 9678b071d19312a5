import Pelorin

NoticeDialog {
    icon: "geo-alt-fill"
    title: "Pelorin needs your location"
    text: "Your position is read while you report, and sent to Quendrix so that people ashore can follow you."
    closable: true
    buttons: [
        Button { objectName: "bGotIt"; text: "Continue" },
        Button { objectName: "bNoThanks"; kind: "tonal"; text: "Not now" }
    ]
}
