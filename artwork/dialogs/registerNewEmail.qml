import QtQuick
import Pelorin

FormDialog {
    title: "Create an account"
    backable: true
    spacing: 12
    buttons: Button { objectName: "bCreateAccount"; text: "Create account" }

    Paragraph { text: "With a Quendrix account, your boat can report its position." }
    Cells {
        stacked: !Theme.sideways
        spacing: 12

        EntryRow {
            objectName: "bEmail"
            caption: "E-mail"
            captionName: "email_label"
            icon: "envelope"
            placeholder: "you@example.com"
            valueName: "email_text"
        }
        Column {
            width: parent.cellWidth
            spacing: 4

            EntryRow {
                objectName: "bPassword"
                caption: "Password"
                captionName: "password_label"
                icon: "lock"
                valueName: "password_text"

                EyeButton { objectName: "bPasswordShowHide" }
            }
            Paragraph { objectName: "min_label"; size: 12; text: "At least 6 characters, with a letter and a digit." }
        }
    }
    Cells {
        stacked: !Theme.sideways
        spacing: 12

        EntryRow { objectName: "bFirstName"; caption: "First name"; captionName: "firstname_label"; icon: "person"; valueName: "firstname_text" }
        EntryRow { objectName: "bLastName"; caption: "Last name"; captionName: "lastname_label"; icon: "person"; valueName: "lastname_text" }
    }
    RegistrationChoices {}
    Column {
        width: parent.width

        Item {
            width: parent.width
            height: terms.height

            FaultMark { objectName: "termsRedBack" }
            Tick {
                id: terms
                objectName: "bTerms"
                text: "I accept the terms, the user agreement and the privacy policy"
                labelName: "terms_label"
            }
        }
        Flow {
            x: 34
            width: parent.width - x
            spacing: 14

            Link { objectName: "bTermsMore"; size: 13; width: Theme.reach; text: "Terms" }
            Link { objectName: "bUserAgreement"; size: 13; text: "User agreement" }
            Link { objectName: "bPrivacyPolicy"; size: 13; text: "Privacy" }
        }
        Tick { objectName: "bSubscribe"; text: "Send me news from Quendrix"; labelName: "updates_label" }
    }
    Gap { height: 32 } // lets the last tick scroll clear of the error bar
}
