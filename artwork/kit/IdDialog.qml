import QtQuick
import Pelorin

// A notice that shows one id, to be read out or copied.
NoticeDialog {
    icon: "fingerprint"

    Card {
        padding: 12

        Paragraph {
            objectName: "dtext"
            text: "Not available"
            centered: true
            strong: true
            tone: "text"
            wrapMode: Text.WrapAnywhere
        }
    }
}
