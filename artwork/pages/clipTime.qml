import QtQuick
import Pelorin

Stack {
    spacing: 0

    // Said only where the page is reached from a weather legend.
    component GroupNote: Paragraph { visible: false; size: 13; text: "As on the weather legend" }

    Heading { topPadding: 0; bottomPadding: 2; text: "Times" }
    RadioRow { objectName: "bDefault"; text: "As each screen chooses" }
    RadioRow { objectName: "bUTC"; text: "UTC" }
    RadioRow { objectName: "bLocal"; text: "Local time of the place" }
    RadioRow { objectName: "bMyLocal"; text: "Time of this device" }
    RadioRow { objectName: "bDifferential"; text: "Time from now"; detail: "For example 5 minutes ago" }

    Heading { text: "Coordinates" }
    Cells {
        Chip { objectName: "bDecimal"; text: "Decimal" }
        Chip { objectName: "bDMS"; text: "D° M' S\"" }
        Chip { objectName: "bDMD"; text: "D° M.m'" }
    }
    Paragraph { objectName: "latlontext"; topPadding: Theme.gap; size: 13 }

    Heading { text: "Distance" }
    GroupNote { objectName: "groupDistance" }
    Cells {
        Chip { objectName: "bDistance1"; text: "NM" }
        Chip { objectName: "bDistance2"; text: "km" }
        Chip { objectName: "bDistance3"; text: "miles" }
    }
    Heading { text: "Vessel speed" }
    GroupNote { objectName: "groupVesselSpeed" }
    Cells {
        Chip { objectName: "bSpeed1"; text: "knots" }
        Chip { objectName: "bSpeed2"; text: "km/h" }
        Chip { objectName: "bSpeed3"; text: "mph" }
    }
    Heading { text: "Wind speed" }
    GroupNote { objectName: "groupWindSpeed" }
    Cells {
        columns: 3

        Chip { objectName: "bWind1"; text: "knots" }
        Chip { objectName: "bWind2"; text: "km/h" }
        Chip { objectName: "bWind3"; text: "mph" }
        Chip { objectName: "bWind4"; text: "m/s" }
        Chip { objectName: "bWind5"; text: "Beaufort" }
    }
    Heading { text: "Temperature" }
    GroupNote { objectName: "groupTemperature" }
    Cells {
        Chip { objectName: "bCelcius"; text: "°C" }
        Chip { objectName: "bFahrenheit"; text: "°F" }
    }
}
