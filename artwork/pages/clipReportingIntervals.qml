import QtQuick
import Pelorin

Stack {
    spacing: Theme.gap

    Heading { topPadding: 0; bottomPadding: 0; text: "Position" }
    Paragraph { size: 13; text: "How often your position is sent. Longer intervals save battery and data." }
    Cells {
        Chip { objectName: "bPosition1"; text: "1 min" }
        Chip { objectName: "bPosition2"; text: "2 min" }
        Chip { objectName: "bPosition3"; text: "5 min" }
    }

    Heading { topPadding: 14; bottomPadding: 0; text: "Vessel and voyage details" }
    Paragraph { size: 13; text: "How often your vessel's name, destination and ETA are sent." }
    Cells {
        Chip { objectName: "bStatic1"; text: "10 min" }
        Chip { objectName: "bStatic2"; text: "30 min" }
        Chip { objectName: "bStatic3"; text: "60 min" }
    }

    Heading { topPadding: 14; bottomPadding: 0; text: "Notifications" }
    Paragraph { size: 13; text: "The interval that Quendrix uses for notifications about your reporting." }
    Cells {
        Chip { objectName: "bNotification1"; text: "3 h" }
        Chip { objectName: "bNotification2"; text: "6 h" }
        Chip { objectName: "bNotification3"; text: "12 h" }
        Chip { objectName: "bNotification4"; text: "24 h" }
    }
}
