import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bDensity"; text: "Density maps"; detail: "Where vessels have sailed"; divided: false }
    Heading { text: "Traffic" }
    Repeater {
        model: [
            ["bAllTraffic", "All traffic", 0], ["bPassenger", "Passenger vessels", 0], ["bCargo", "Cargo vessels", 0],
            ["bCargo1", "Bulk carriers", 1], ["bCargo2", "General cargo", 1], ["bCargo3", "Roll-on, roll-off", 1],
            ["bCargo4", "Refrigerated cargo", 1], ["bTankers", "Tankers", 0], ["bTankers1", "Crude oil", 1],
            ["bTankers2", "Oil products", 1], ["bTankers3", "Chemicals", 1], ["bTugs", "Tugs", 0],
            ["bPleasure", "Pleasure craft", 0], ["bFishing", "Fishing", 0], ["bFishing1", "Trawlers", 1],
            ["bContainer", "Container ships", 0], ["bContainer1", "Feeders", 1], ["bContainer2", "Large container ships", 1],
            ["bLPG", "Petroleum gas", 0], ["bLPG1", "Small gas carriers", 1], ["bLPG2", "Large gas carriers", 1],
            ["bLNG", "Natural gas", 0], ["bLNG1", "Small LNG carriers", 1], ["bLNG2", "Large LNG carriers", 1]
        ]

        SwitchRow {
            required property var modelData
            required property int index

            objectName: modelData[0]
            text: modelData[1]
            x: modelData[2] ? 34 : 0
            width: (parent?.width ?? 0) - x
            divided: index < 23
        }
    }
}
