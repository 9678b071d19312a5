import QtQuick
import Pelorin

// A patch of sea foam, in one of six shapes.
Icon {
    property int picture: 1

    name: ["water", "tsunami", "wind", "droplet", "droplet-half", "moisture"][picture - 1]
    color: Theme.live
}
