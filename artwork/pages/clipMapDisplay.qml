import QtQuick
import Pelorin

Stack {
    spacing: Theme.gap

    Heading { topPadding: 0; bottomPadding: 0; text: "Theme" }
    Cells {
        Chip { objectName: "bBright"; text: "Day" }
        Chip { objectName: "bDark"; text: "Night" }
        Chip { objectName: "bAuto"; text: "Automatic" }
    }

    Heading { topPadding: 14; bottomPadding: 0; text: "Map" }
    Cells {
        columns: 2

        Chip { objectName: "bMap1"; text: "Street" }
        Chip { objectName: "bMap2"; text: "Satellite" }
        Chip { objectName: "bMap3"; text: "Open map" }
        Chip { objectName: "bMap4"; text: "Nautical" }
        Chip { objectName: "bMap5"; text: "Watercolour" }
        Chip { objectName: "bMap6"; text: "No labels" }
    }

    Heading { topPadding: 14; bottomPadding: 0; text: "Quality" }
    Cells {
        columns: 2

        Chip { objectName: "bHigh"; text: "High" }
        Chip { objectName: "bMedium"; text: "Medium" }
        Chip { objectName: "bLow"; text: "Low" }
        Chip { objectName: "bDraft"; text: "Draft" }
    }

    Heading { topPadding: 14; bottomPadding: 0; text: "On the map" }
    SwitchRow { objectName: "bDisplayNames"; text: "Vessel names" }
    SwitchRow { objectName: "bMapScale"; text: "Scale bar" }
    SwitchRow { objectName: "bZoomButtons"; text: "Zoom buttons" }
    SwitchRow { objectName: "bDownClip"; text: "Bottom bar"; divided: false }
}
