import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bDensity"; text: "Density maps"; detail: "Where vessels have sailed"; divided: false }
    Paragraph { topPadding: Theme.gap; size: 13; text: "The traffic of each kind of vessel comes with a plan." }
}
