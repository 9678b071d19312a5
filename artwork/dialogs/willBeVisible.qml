import Pelorin

NoticeDialog {
    icon: "eye-fill"
    title: "Your boat will be visible"
    text: "While you report, others can see your position on Quendrix. You can stop at any time."
    buttons: Button { objectName: "bGotIt"; text: "Got it" }
}
