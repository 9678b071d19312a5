import QtQuick
import Pelorin

// What both registration forms ask: where the user lives, and what the account is for.
Column {
    width: parent?.width ?? 0

    Cells {
        stacked: !Theme.sideways
        spacing: 12

        EntryRow {
            objectName: "bCountry"
            caption: "Country"
            captionName: "country_label"
            icon: "globe"
            placeholder: "Choose a country"
            valueName: "country_text"
            chevron: true
        }
        EntryRow {
            objectName: "bState"
            caption: "State or province"
            captionName: "state_label"
            icon: "map"
            placeholder: opacity < 1 ? "Not needed" : "Choose a state"
            valueName: "state_text"
            chevron: true
        }
    }
    Heading { objectName: "plan_label"; text: "What will you use Quendrix for?" }
    Item {
        width: parent.width
        height: uses.height

        FaultMark { objectName: "useRedBack" }
        Cells {
            id: uses
            stacked: !Theme.sideways
            spacing: 0

            RadioRow { objectName: "bBusiness"; text: "Business"; labelName: "business_label" }
            RadioRow { objectName: "bPrivate"; text: "Private use"; labelName: "private_label" }
            RadioRow { objectName: "bAcademic"; text: "Academic research"; labelName: "academic_label" }
        }
    }
    Gap {}
    Divider { width: parent.width }
}
