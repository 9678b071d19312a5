import QtQuick
import Pelorin

// A hairline.
Box {
    width: parent?.width ?? 0
    height: 1
    color: Theme.line
}
