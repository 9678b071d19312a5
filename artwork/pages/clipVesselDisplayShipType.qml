import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    GroupRow { objectName: "bSettingsCargo"; text: "Cargo Vessels" }
    GroupRow { objectName: "bSettingsTankers"; text: "Tankers" }
    GroupRow { objectName: "bSettingsPassenger"; text: "Passenger Vessels" }
    GroupRow { objectName: "bSettingsTugs"; text: "Tugs & Special Craft" }
    GroupRow { objectName: "bSettingsFishing"; text: "Fishing" }
    GroupRow { objectName: "bSettingsPleasure"; text: "Pleasure Craft" }
    GroupRow { objectName: "bSettingsHighSpeed"; text: "High Speed Craft"; hasMembers: false }
    GroupRow { objectName: "bSettingsNavigation"; text: "Navigation Aids"; hasMembers: false }
    GroupRow { objectName: "bSettingsUnspecified"; text: "Unspecified Ships"; hasMembers: false }
}
