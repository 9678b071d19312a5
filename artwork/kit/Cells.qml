import QtQuick
import Pelorin

// Shares its width evenly among its visible children: side by side, stacked, or in so many `columns`.
Grid {
    property bool stacked: false
    // Controls take this width in place of their parent's.
    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

    width: parent?.cellWidth ?? parent?.width ?? 0
    columns: stacked ? 1 : Math.max(1, visibleChildren.length)
    spacing: Theme.gap
}
