import QtQuick
import Pelorin

// The page of any group that has sub-types.
Stack {
    id: page

    // Set by the app.
    property string key: "Pleasure"
    property var codes: []

    readonly property var groupLabels: ({
        Cargo: "Cargo vessels", Tankers: "Tankers", Passenger: "Passenger vessels",
        Tugs: "Tugs and special craft", Fishing: "Fishing vessels", Pleasure: "Pleasure craft"
    })
    readonly property var subTypeLabels: ({
        // Cargo
        21: "General cargo", 4: "Dry bulk", 10: "Containers", 55: "Roll-on, roll-off", 52: "Refrigerated cargo",
        1: "Sand and gravel", 8: "Cement", 37: "Timber", 27: "Barges", 32: "Livestock", 22: "Heavy lift",
        68: "Cars and trucks", 70: "Coasters", 39: "Ore", 907: "Other cargo",
        // Tankers
        61: "Crude oil", 35: "Oil products", 12: "Fuel for ships", 36: "Oil and chemicals", 9: "Chemicals",
        29: "Petroleum gas", 28: "Natural gas", 5: "Bitumen", 3: "Edible oils", 66: "Fresh water",
        69: "River tankers", 43: "Floating storage", 908: "Other tankers",
        // Passenger
        46: "Cruise ships", 54: "Car ferries", 25: "River boats", 45: "Foot ferries", 41: "Excursion boats",
        906: "Other passenger",
        // Tugs and special craft
        64: "Harbour tugs", 51: "Ocean tugs", 65: "Pushers", 59: "Anchor handlers", 48: "Pilot boats",
        60: "Supply vessels", 58: "Lifeboats", 33: "Salvage vessels", 13: "Dredgers", 53: "Research vessels",
        11: "Floating cranes", 47: "Patrol boats", 6: "Cable layers", 26: "Icebreakers", 34: "Pipe layers",
        2: "Buoy tenders", 49: "Spill response", 20: "Fireboats", 19: "Crew boats", 14: "Drilling vessels",
        57: "Survey vessels", 50: "Platforms", 24: "Hospital ships", 15: "Diving support", 62: "Training ships",
        71: "Work boats", 38: "Mooring boats", 30: "Naval vessels", 903: "Other special craft",
        // Fishing
        18: "Fishing boats", 16: "Fish carriers", 63: "Trawlers", 40: "Factory ships", 902: "Other fishing",
        // Pleasure
        67: "Motor yachts", 56: "Sailing boats", 42: "Other pleasure craft"
    })

    padding: Theme.gap

    SwitchRow { objectName: `b${page.key}`; text: page.groupLabels[page.key]; divided: false }
    Heading { topPadding: 10; bottomPadding: 2; text: "Sub-types" }
    Repeater {
        model: page.codes

        SwitchRow {
            required property int modelData

            objectName: `bsub_${modelData}`
            text: page.subTypeLabels[modelData]
        }
    }
}
