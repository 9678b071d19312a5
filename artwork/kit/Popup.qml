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

    Accessible.role: Accessible.Dialog
}
