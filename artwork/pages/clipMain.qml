import QtQuick
import Pelorin

Stack {
    padding: 0

    MenuRow { objectName: "bSettingsLogin"; icon: "person"; text: "My account" }
    MenuRow { objectName: "bSettingsMyVessels"; icon: "life-preserver"; text: "My vessels" }
    MenuRow { objectName: "bSettingsMyVoyage"; icon: "compass"; text: "My voyage" }
    MenuRow { objectName: "bSettingsReportingIntervals"; icon: "stopwatch"; text: "Reporting intervals" }
    MenuRow { objectName: "bSettingsPerformance"; icon: "speedometer2"; text: "Performance" }
    MenuRow { objectName: "bSettingsHelp"; icon: "question-circle"; text: "Help" }
    MenuRow { objectName: "bSettingsPastVoyages"; icon: "clock-history"; text: "Past voyages" }

    // The rows that the menu does not offer.
    Column {
        width: parent.width
        visible: false

        MenuRow { objectName: "bSettingsMapDisplay"; text: "Map options" }
        MenuRow { objectName: "bSettingsVesselDisplay"; text: "Vessel options"; value: checked ? "Filtered" : "" }
        MenuRow { objectName: "bSettingsLayersOptions"; text: "Layers" }
        MenuRow { objectName: "bSettingsPortsOptions"; text: "Port options" }
        MenuRow { objectName: "bSettingsMyPosition"; text: "My position" }
        MenuRow { objectName: "bSettingsCruiseMode"; text: "Cruise mode" }
        MenuRow { objectName: "bSettingsCruiseModeVesk"; text: "Cruise mode" }
        MenuRow { objectName: "bSettingsWind"; text: "Weather" }
        MenuRow { objectName: "bSettingsDensity"; text: "Density maps" }
        MenuRow { objectName: "bSettingsNotificationsOptions"; text: "Notifications" }
        MenuRow { objectName: "bSettingsMyFleets"; text: "My fleets" }
        MenuRow { objectName: "bSettingsTime"; text: "Units & time" }
        MenuRow { objectName: "bSettingsAlerts"; text: "Alerts" }
        MenuRow { objectName: "bSettingsFeedback"; text: "Feedback" }
        MenuRow { objectName: "xxx" }
        Image { objectName: "bannerContainer"; width: parent.width; height: 50; fillMode: Image.PreserveAspectFit; cache: false }
    }
}
