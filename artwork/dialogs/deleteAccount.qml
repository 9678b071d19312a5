import QtQuick
import Pelorin

FormDialog {
    title: "Delete account"
    buttons: Button { objectName: "bSubmit"; kind: "danger"; text: "Delete my account" }

    Card {
        spacing: 4

        Paragraph { objectName: "goodbye_label"; size: 16; strong: true; tone: "text" }
        Paragraph { size: 14; text: "Deleting your account cannot be undone." }
    }
    Heading { text: "Why are you leaving?" }
    Column { objectName: "clipcontainer"; width: parent.width }
    Gap { height: Theme.gutter }
    EntryRow {
        objectName: "passwordMC"
        caption: "Your password"
        captionName: "password_label"
        icon: "lock"
        inset: 48
        valueName: "password"
    }
    Gap { height: 12 }
    Tick {
        objectName: "bOnOffCustomerSupport"
        text: "Have customer support contact me"
        labelName: "customer_support_label"
    }
    Tick {
        objectName: "bOnOffConfirmDelete"
        text: "Yes, delete my account for good"
        labelName: "confirm_delete_label"
    }
}
