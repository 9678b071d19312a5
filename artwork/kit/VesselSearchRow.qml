import QtQuick
import Pelorin

// A vessel that a search has found, marked with the colour of its type.
SearchRow {
    Item { width: Theme.gap; height: 1 }
    Icon {
        objectName: "shipTypeClip"

        property string segment: "1" // "1" to "9"

        name: "bow"
        size: 18
        rotation: 45
        opacity: Theme.night ? 0.75 : 1
        color: ["#2F6FDE", "#D9434B", "#C99A00", "#3E9B4F", "#8A93A6", "#1FA3B5", "#B04FCB", "#DE7B4A", "#D9709B"][segment - 1]
    }
}
