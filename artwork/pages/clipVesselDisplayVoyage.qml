import QtQuick
import Pelorin

Stack {
    Paragraph { bottomPadding: Theme.gap; size: 14; text: "Show only the vessels that sail from or to a port." }
    RemovableRow {
        icon: "box-arrow-right"
        caption: "From"
        fieldName: "bDeparture"
        valueName: "departuretext"
        removeName: "bRemoveDeparture"
    }
    RemovableRow {
        icon: "geo-alt"
        caption: "To"
        fieldName: "bDestination"
        valueName: "destinationtext"
        removeName: "bRemoveDestination"
    }
}
