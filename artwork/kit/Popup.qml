import QtQuick
import Pelorin

// The window of a small dialog, in the middle of the room. Where the room is too low for it, it shrinks.
Box {
    property real widest: 360

    objectName: "bWindow"
    x: (Theme.roomWidth - width) / 2
    y: (Theme.roomHeight - height) / 2
    width: Math.min(Theme.roomWidth - 2 * (Theme.roomWidth < 360 ? Theme.gap : Theme.gutter), widest)
    scale: Math.min(1, (Theme.roomHeight - Theme.gap) / Math.max(1, height))
    radius: Theme.windowRadius
    color: Theme.panel
    borderColor: Theme.line
    borderWidth: Theme.night ? 1 : 0

    // By day a window may open over the white drawer, whose colour it has: a shadow gives it an edge
    // there, and vanishes into the dark of a dimmed or blurred stage.
    Box {
        z: -1
        anchors { fill: parent; margins: -1 }
        visible: !Theme.night
        radius: Theme.windowRadius + 1
        color: "#45000A2E"
    }
    Box {
        z: -2
        anchors { fill: parent; margins: -4; topMargin: -1; bottomMargin: -7 }
        visible: !Theme.night
        radius: Theme.windowRadius + 4
        color: "#1C000A2E"
    }

    Accessible.role: Accessible.Dialog
}
