import QtQuick
import Pelorin

NoticeDialog {
    icon: "file-earmark-check-fill"
    tone: "success"
    title: "Voyage exported"
    text: "You will find the file in your documents folder."
    buttons: Button { objectName: "bOK"; text: "OK" }

    Card {
        padding: 12

        Paragraph { objectName: "filename"; centered: true; strong: true; tone: "text"; maximumLineCount: 4; elide: Text.ElideRight }
    }
}
