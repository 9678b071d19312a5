import QtQuick
import Pelorin

FormDialog {
    title: "Status"
    closable: false
    buttons: Button { objectName: "bClose"; kind: "tonal"; text: "Close" }

    // Sideways the vessel and its figures stand beside the facts, so that most of them show unscrolled.
    Cells {
        stacked: !Theme.sideways
        spacing: Theme.sideways ? Theme.gutter : 0

        Column {
            width: parent.cellWidth

            Label { objectName: "vesselname_text"; width: parent.width; size: 19; strong: true }
            Row {
                spacing: 4
                bottomPadding: 12

                Label { text: "MMSI"; size: 13; tone: "muted" }
                Label { objectName: "mmsi_text"; size: 13; tone: "muted" }
            }
            Cells {
                bottomPadding: 10

                Card {
                    Label { text: "Speed"; size: 13; tone: "muted" }
                    Row {
                        spacing: 4

                        Label { id: speed; objectName: "speedtext"; size: 34; strong: true }
                        Label {
                            objectName: "speedSymbolClip"
                            property string segment: "knots" // or "kmph", "mph"

                            anchors.baseline: speed.baseline
                            text: segment === "kmph" ? "km/h" : segment === "mph" ? "mph" : "kn"
                            size: 15
                            tone: "muted"
                        }
                    }
                }
                Card {
                    Label { text: "Course"; size: 13; tone: "muted" }
                    Row {
                        Label { id: course; objectName: "coursetext"; size: 34; strong: true }
                        Label { text: "°"; size: 34; strong: true; tone: course.tone }
                    }
                }
            }
        }
        Column {
            width: parent.cellWidth

            ValueRow { caption: "Position"; valueName: "position_text" }
            ValueRow { caption: "Accuracy"; valueName: "accuracy_text" }
            ValueRow { caption: "Last position"; valueName: "lastposition_text" }
            ValueRow { caption: "Last static"; valueName: "laststatic_text" }
            ValueRow { caption: "Status"; valueName: "status_text" }
            ValueRow { caption: "Internet"; valueName: "internet_text" }
            ValueRow { caption: "Positions"; valueName: "positions_text" }
        }
    }
}
