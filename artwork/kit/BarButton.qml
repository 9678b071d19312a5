import QtQuick
import Pelorin

// A worded action in a title bar.
Control {
    id: button

    width: Math.max(Theme.reach, label.implicitWidth + 24)
    height: Theme.reach
    flashColor: Theme.light

    Label { id: label; anchors.centerIn: parent; text: button.text; size: 15; strong: true; color: Theme.night ? Theme.accent : Theme.live }
}
