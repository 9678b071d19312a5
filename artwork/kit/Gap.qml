import QtQuick
import Pelorin

// Empty room in a column.
Item {
    width: 1
    height: Theme.gap
}
