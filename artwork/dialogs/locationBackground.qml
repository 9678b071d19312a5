import Pelorin

NoticeDialog {
    icon: "geo-fill"
    title: "Keep reporting in your pocket"
    text: "To report while the screen is off or another app is in front, allow the location all the time."
    closable: true
    buttons: [
        Button { objectName: "bGotIt"; text: "Continue" },
        Button { objectName: "bNoThanks"; kind: "tonal"; text: "No, thanks" }
    ]
}
