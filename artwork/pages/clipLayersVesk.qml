import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bShipsGroup"; icon: "water"; text: "Vessels" }
    SwitchRow { objectName: "bPortsGroup"; icon: "geo-alt"; text: "Ports" }
    SwitchRow { objectName: "bPorts"; x: 34; width: (parent?.width ?? 0) - x; text: "Harbours" }
    SwitchRow { objectName: "bMarinas"; x: 34; width: (parent?.width ?? 0) - x; text: "Marinas" }
    SwitchRow { objectName: "bAnchorages"; x: 34; width: (parent?.width ?? 0) - x; text: "Anchorages" }
    SwitchRow { objectName: "bLights"; icon: "lightbulb"; text: "Lights"; divided: false }
}
