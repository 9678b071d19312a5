import QtQuick
import Pelorin

NoticeDialog {
    icon: "compass-fill"
    title: "Set up your profile"
    textName: "text_profile"
    text: "Three steps, and you can sail."
    closable: true
    buttons: [
        SetUpStep {
            objectName: "bStep1"
            icon: "person-fill"
            text: account.segment === "login" ? "Log in" : "Set up your account"
            detail: account.segment === "login" ? "With your Quendrix account" : "Log in, or create one"

            Item { id: account; property string segment: "setup"; objectName: "setupLoginClip" }
        },
        SetUpStep {
            objectName: "bStep2"
            icon: "life-preserver"
            text: vessel.segment === "select" ? "Select your vessel" : "Register your vessel"
            detail: vessel.segment === "select" ? "Choose one from your list" : "Find it, or describe it"

            Item { id: vessel; property string segment: "register"; objectName: "registerSelectClip" }
        },
        SetUpStep { objectName: "bStep3"; icon: "geo-alt-fill"; text: "Plan your voyage"; detail: "Say where you are bound" }
    ]
}
