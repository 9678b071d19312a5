import QtQuick
import Pelorin

FormDialog {
    id: dialog

    property bool social: false // offers Google sign-in

    title: "Log in"
    actions: BarButton { objectName: "bRegister"; text: "Register" }
    buttons: [
        Button { objectName: "bLogin"; text: "Log in" },
        Button {
            objectName: "bLoginGoogle"
            visible: dialog.social
            kind: "tonal"
            icon: "google"
            text: "Continue with Google"
            labelName: "google_label"
        }
    ]

    Paragraph {
        visible: !Theme.sideways
        bottomPadding: Theme.gutter
        text: "Log in with your Quendrix account to put your boat on the map."
    }
    Cells {
        stacked: !Theme.sideways
        spacing: 14

        EntryRow { objectName: "bEmail"; caption: "E-mail"; icon: "envelope"; placeholder: "you@example.com"; valueName: "email_text" }
        EntryRow {
            objectName: "bPassword"
            caption: "Password"
            icon: "lock"
            valueName: "password_text"

            EyeButton { objectName: "bPasswordShowHide" }
        }
    }
    Gap { height: Theme.gap }
    SwitchRow { objectName: "bRememberMe"; text: "Remember me"; labelName: "rememberme_label"; divided: false }
    Link { objectName: "bForgotPassword"; text: "Forgot your password?" }
}
