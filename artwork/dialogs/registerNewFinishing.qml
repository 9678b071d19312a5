import QtQuick
import Pelorin

FormDialog {
    title: "Almost there"
    backable: true
    spacing: 12
    buttons: Button { objectName: "bSave"; text: "Create account" }

    Paragraph { objectName: "supertitle_label"; text: "A few more details, and your Quendrix account is ready." }
    RegistrationChoices {}
    Tick { objectName: "bSubscribe"; text: "Send me news from Quendrix"; labelName: "updates_label" }
    Paragraph {
        objectName: "line1_label"
        size: 13
        text: "By creating the account you accept the terms, the user agreement and the privacy policy of Quendrix."
    }
}
