import QtQuick
import Pelorin

// The four ways to draw a vessel.
Cells {
    columns: 2

    Chip { objectName: "bStyle1"; text: "Arrow" }
    Chip { objectName: "bStyle2"; text: "Hull" }
    Chip { objectName: "bStyle3"; text: "Outline" }
    Chip { objectName: "bStyle4"; text: "Dot" }
}
