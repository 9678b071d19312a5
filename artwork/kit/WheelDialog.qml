import QtQuick
import Pelorin

// Asks for a date on wheels and, if wanted, for a time.
CardDialog {
    id: dialog

    property bool withTime: false

    titleName: "title_text"
    buttons: Cells {
        stacked: dialog.split

        Button { objectName: "bNow"; kind: "tonal"; text: "Now" }
        Button { objectName: "bOK"; text: "OK" }
    }

    Paragraph { objectName: "subtitle_text"; visible: text !== "" }
    Cells {
        spacing: 4

        Wheel { objectName: "elementDate"; caption: "Day" }
        Wheel { objectName: "elementMonth"; caption: "Month" }
        Wheel { objectName: "elementYear"; caption: "Year" }
        Wheel { objectName: "elementHour"; caption: "Hour"; visible: dialog.withTime }
        Wheel { objectName: "elementMinutes"; caption: "Minute"; visible: dialog.withTime }
    }
    Cells {
        Chip { objectName: "bLocal"; text: "Local" }
        Chip { objectName: "bUTC"; text: "UTC" }
    }
    ErrorBar { objectName: "errorClip" }
}
