import QtQuick
import Pelorin

// What the rows of all lists have.
Control {
    property bool selected: false

    height: 50
    radius: 0
    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    Divider { x: Theme.gutter; y: parent.height - 1; width: parent.width - x }
}
