import QtQuick
import Pelorin

// A dialog that asks for one line of text.
CardDialog {
    id: dialog

    property alias icon: entry.icon
    property alias placeholder: entry.placeholder
    property alias hint: help.text
    property alias accept: ok.text

    high: true
    buttons: Button { id: ok; objectName: "bOK"; text: "OK" }

    EntryBox { id: entry; valueName: "fleetname"; lit: true }
    Paragraph { id: help; visible: text !== ""; size: 13 }
}
