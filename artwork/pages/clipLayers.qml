import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    // A switch in a group view of its own: [group, switch, label].
    component Layer: Column {
        property string switchName
        property string label
        property bool divided: true

        width: parent?.width ?? 0

        SwitchRow { objectName: parent.switchName; text: parent.label; divided: parent.divided }
    }

    SwitchRow { objectName: "bShipsGroup"; icon: "water"; text: "Vessels" }
    Column {
        objectName: "portsClip"
        width: parent.width

        SwitchRow { objectName: "bPortsGroup"; icon: "geo-alt"; text: "Ports" }
        SwitchRow { objectName: "bPorts"; x: 34; width: (parent?.width ?? 0) - x; text: "Harbours" }
        SwitchRow { objectName: "bMarinas"; x: 34; width: (parent?.width ?? 0) - x; text: "Marinas" }
        SwitchRow { objectName: "bAnchorages"; x: 34; width: (parent?.width ?? 0) - x; text: "Anchorages" }
    }
    Layer { objectName: "lightsClip"; switchName: "bLights"; label: "Lights" }
    Layer { objectName: "stationsClip"; switchName: "bStations"; label: "Stations" }
    SwitchRow { objectName: "bDensity"; text: "Density maps"; divided: false }

    Heading { text: "Areas" }
    Repeater {
        model: [
            ["daylightClip", "bDaylight", "Daylight"],
            ["anchorSwingingClip", "bAnchor", "Anchor circles"],
            ["ecaClip", "bECA", "Emission control areas"],
            ["timezonesClip", "bTimezones", "Time zones"],
            ["piracyZonesClip", "bPiracyZones", "Piracy zones"],
            ["graticuleClip", "bGraticule", "Graticule"],
            ["customAreasClip", "bCustomAreas", "Custom areas"],
            ["showAreaNamesClip", "bShowNames", "Area names"],
            ["fillWithColorClip", "bFillWithColor", "Fill with colour"],
            ["jwcWarAreasClip", "bJWCWarAreas", "War risk areas"],
            ["marpolAreasClip", "bMarpolAreas", "Marpol areas"],
            ["loadLinesClip", "bLoadLines", "Load line zones"],
            ["trafficSeparationSchemesClip", "bTrafficSeparationSchemes", "Traffic separation schemes"],
            ["windFarmsClip", "bWindFarms", "Wind farms"],
            ["navareasClip", "bNavareas", "Navareas"],
            ["tradeAreasClip", "bTradeAreas", "Trade areas"],
            ["geographicalAreasClip", "bGeographicalAreas", "Geographical areas"],
            ["exclusiveEconomicZonesClip", "bExclusiveEconomicZones", "Exclusive economic zones"]
        ]

        Layer {
            required property var modelData
            required property int index

            objectName: modelData[0]
            switchName: modelData[1]
            label: modelData[2]
            divided: index < 17
        }
    }
}
