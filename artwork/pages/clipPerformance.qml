import QtQuick
import Pelorin

Stack {
    Heading { topPadding: 0; bottomPadding: 2; text: "Mode" }
    RadioRow { objectName: "bPerformanceAuto"; text: "Automatic"; detail: "Economy when the battery is low" }
    RadioRow { objectName: "bPerformanceNormal"; text: "Normal"; detail: "Smooth motion and effects" }
    RadioRow { objectName: "bPerformanceEconomy"; text: "Economy"; detail: "Less motion, longer battery life" }

    Heading { text: "Size of buttons and text" }
    Cells {
        columns: 3

        Chip { objectName: "bButtonsSize1"; text: "100%" }
        Chip { objectName: "bButtonsSize2"; text: "125%" }
        Chip { objectName: "bButtonsSize3"; text: "150%" }
        Chip { objectName: "bButtonsSize4"; text: "200%" }
        Chip { objectName: "bButtonsSize5"; text: "300%" }
        Chip { objectName: "bButtonsSize6"; text: "400%" }
    }
    Gap { height: Theme.gap }
    Chip { objectName: "bButtonsSize7"; text: "Fit screen" }
    Paragraph {
        objectName: "textfitscreen"
        topPadding: Theme.gap
        size: 13
        text: "Fit screen draws everything as large as this screen allows."
    }
}
