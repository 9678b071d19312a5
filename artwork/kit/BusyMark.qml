import QtQuick
import Pelorin

// Says that work is going on. The app turns its `rotation`.
Item {
    width: 48
    height: 48

    Accessible.role: Accessible.Indicator
    Accessible.name: "Working"

    Icon { anchors.centerIn: parent; name: "circle-fill"; size: parent.width; color: Theme.action }
    Icon { anchors.centerIn: parent; name: "busy"; size: parent.width * 0.6; color: Theme.light }
}
