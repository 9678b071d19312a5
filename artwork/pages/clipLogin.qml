import QtQuick
import Pelorin

Item {
    id: page

    property string segment: "off" // "on" while somebody is signed in
    readonly property bool signedIn: segment === "on"

    width: parent?.width ?? 0
    height: disclaimer.y + disclaimer.height + Theme.gutter

    Item {
        x: Theme.gutter
        width: page.width - 2 * x

        Label { objectName: "ltext"; y: page.signedIn ? 14 : 16; width: page.signedIn ? copy.x : parent.width; size: 17; strong: true }
        Label { objectName: "latext"; y: 38; width: copy.x; size: 14; tone: "muted"; elide: Text.ElideMiddle }
        IconButton {
            id: copy
            objectName: "bCopyEmail"
            x: parent.width - 36
            y: 19
            width: Theme.reach
            height: Theme.reach
            text: "Copy the e-mail address"
            icon: page.signedIn ? "clipboard" : ""
            size: 18
            color: Theme.accent
            Accessible.ignored: !page.signedIn
        }

        Button {
            id: login
            objectName: "bLoginLogout"
            y: page.signedIn ? 67 : 52
            height: Theme.reach
            kind: page.signedIn ? "tonal" : "filled"
            Accessible.name: loginLabel.text

            Label { id: loginLabel; objectName: "loginLogout_label"; anchors.centerIn: parent; height: 26; strong: true; color: login.look.ink }
        }
        Paragraph { objectName: "noaccount_label"; y: 102; size: 13; centered: true }
        Button {
            objectName: "bRegister"
            visible: !page.signedIn
            y: 122
            height: Theme.reach
            kind: "tonal"
            Accessible.name: registerLabel.text

            Label { id: registerLabel; objectName: "register_label"; anchors.centerIn: parent; height: 26; strong: true; tone: "accent" }
        }

        Divider { id: anchor; objectName: "line1"; y: page.signedIn ? 125 : 180; visible: false }
        MenuRow { objectName: "bDeleteAccount"; y: anchor.y; visible: page.signedIn; icon: "trash3"; tone: "error"; text: "Delete account"; divided: false }
        MenuRow { id: terms; objectName: "bSettingsTerms"; y: anchor.y + (page.signedIn ? 60 : 0); icon: "file-text"; text: "Terms of use"; chevron: true; divided: false }
        Label { id: version; objectName: "tversion"; y: terms.y + terms.height; width: parent.width; height: 32; size: 12; tone: "muted" }
        Card {
            id: disclaimer
            objectName: "bSettingsVeskDiscalimer"
            y: version.y + version.height

            Paragraph {
                size: 13
                text: "This app is no aid to navigation and no safety device. It does not replace an AIS transponder, and other vessels do not see you on theirs."
            }
        }
    }
}
