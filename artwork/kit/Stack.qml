import QtQuick
import Pelorin

// A column of controls between the gutters. It is as high as they are: the body of a form or a page.
Item {
    id: stack

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: Theme.gutter // above and below

    width: parent?.width ?? 0
    height: column.height + 2 * padding

    Column {
        id: column
        x: (stack.width - width) / 2
        y: stack.padding
        width: Math.min(stack.width - 2 * Theme.gutter, 560)
    }
}
