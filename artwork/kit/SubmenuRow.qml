import QtQuick
import Pelorin

// An action of a small menu that stands over a list.
ListRow {
    height: 40
    Accessible.name: title.text

    Label { id: title; objectName: "subtext"; x: Theme.gutter; width: parent.width - 2 * x; height: parent.height; size: 14; strong: true }
}
