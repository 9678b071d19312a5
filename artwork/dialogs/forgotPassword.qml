import Pelorin

FormDialog {
    title: "Reset your password"
    backable: true
    spacing: 12
    buttons: Button { objectName: "bSend"; text: "Send reset link" }

    Paragraph {
        objectName: "line1_label"
        text: "Enter the e-mail address of your account. We will send you a link to choose a new password."
    }
    EntryRow {
        objectName: "bEmail"
        caption: "E-mail"
        captionName: "email_label"
        icon: "envelope"
        placeholder: "you@example.com"
        valueName: "email_text"
    }
}
