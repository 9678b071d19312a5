import QtQuick
import Pelorin

// A reason for deleting the account or, indented, a sub-reason.
RadioRow {
    property bool indented: false

    x: indented ? 34 : 0
    width: (parent?.width ?? 0) - x
    leastHeight: 52
    labelName: "line1"
}
