import Pelorin

NoticeDialog {
    icon: "star-fill"
    title: "Enjoying the app?"
    text: "A rating takes a minute and helps other sailors to find it."
    buttons: [
        Button { objectName: "bRatenow"; text: "Rate now" },
        Button { objectName: "bRatelater"; kind: "tonal"; text: "Remind me later" },
        Button { objectName: "bCancel"; kind: "text"; text: "No, thanks" }
    ]
}
