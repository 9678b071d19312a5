import QtQuick
import Pelorin

// Asks for a rating in an app store.
NoticeDialog {
    property string store

    icon: "star-fill"
    title: "Would you rate us?"
    text: `Tell others on ${store} what you think of the app.`
    closable: true
    buttons: [
        Button { objectName: "bYes"; text: "Rate the app" },
        Button { objectName: "bNo"; kind: "tonal"; text: "No, thanks" }
    ]
}
