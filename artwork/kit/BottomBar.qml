import QtQuick
import Pelorin

// The foot of a window, with its buttons and, floating above them, its error bar.
Item {
    id: bar

    default property alias buttons: cells.data
    readonly property bool filled: cells.children.length > 0

    objectName: "fasaDown"
    y: (parent?.height ?? 0) - height
    width: parent?.width ?? 0
    height: filled ? cells.height + 2 * cells.y : 0

    Item { objectName: "barClip"; anchors.fill: parent; Divider { visible: bar.filled } }
    Cells {
        id: cells
        x: (bar.width - width) / 2
        y: Theme.sideways ? Theme.gap : 12
        width: Math.min(bar.width - 2 * Theme.gutter, 560)
        stacked: !Theme.sideways
    }
    ErrorBar { x: cells.x; y: -height - Theme.gap; width: cells.width }
}
