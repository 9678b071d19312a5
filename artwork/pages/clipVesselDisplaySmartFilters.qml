import QtQuick
import Pelorin

Stack {
    Paragraph { bottomPadding: Theme.gap; size: 14; text: "Show only the vessels that are doing one of these things." }
    SwitchRow { objectName: "bAny"; text: "Anything" }
    SwitchRow { objectName: "bBunkering"; text: "Bunkering" }
    SwitchRow { objectName: "bSTS"; text: "Ship-to-ship transfer" }
    SwitchRow { objectName: "bTugging"; text: "Towing" }
    SwitchRow { objectName: "bHighWinds"; text: "Sailing in high winds" }
    SwitchRow { objectName: "bDrifting"; text: "Drifting" }
    SwitchRow { objectName: "bNoAIS"; text: "Sailing with AIS off"; divided: false }
}
