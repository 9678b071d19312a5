/*
 * Builds the page of unit, time and coordinate choices from rows of buttons, each row tied to one
 * enumerator field of Units. A row pairs a reader, which finds the button to light, with a writer,
 * which stores the tapped button. Rendering goes through the readers, and the tap table goes
 * through the writers and then has the drawer render again, so a tap shows up by way of the stored
 * units. The units and positions are held by reference and must outlive the page's definition.
 */
#include "settings/pages/TimePage.h"

#include "core/KnownPositions.h"
#include "core/UnitOptions.h"
#include "format/Coordinates.h"
#include "format/Numbers.h"
#include "settings/drawer/SettingsDrawer.h"

namespace pelorin {
namespace {

/// The buttons of one setting, in the order of its enumerators.
struct ChoiceRow {
    /// -1 for a stored code that no button stands for.
    std::function<int(const UnitOptions &)> chosen;
    std::function<void(UnitOptions &, int)> choose;
    QStringList buttons;
};

template <typename Enum>
ChoiceRow row(Enum Units::*field, const QStringList &buttons)
{
    // A button's position doubles as the enumerator's number, so the names must follow enumerators
    // that count from 0 without gaps: a tap on "bWind3" has index 2 and stores Enum(2), and a
    // stored 2 lights "bWind3".
    return {[field](const UnitOptions &units) { return units.isUnlisted(field) ? -1 : int(units.*field); },
            [field](UnitOptions &units, int index) { units.choose(field, Enum(index)); }, buttons};
}

const std::vector<ChoiceRow> &unitRows()
{
    // Static because the actions made in taps() keep references to these rows long after it
    // returns.
    static const std::vector<ChoiceRow> rows{
        row(&Units::unitDistance, {"bDistance1", "bDistance2", "bDistance3"}),
        row(&Units::unitSpeed, {"bSpeed1", "bSpeed2", "bSpeed3"}),
        row(&Units::unitWind, {"bWind1", "bWind2", "bWind3", "bWind4", "bWind5"}),
        row(&Units::unitTemperature, {"bCelcius", "bFahrenheit"}),
    };
    return rows;
}

const ChoiceRow &timeRow()
{
    static const ChoiceRow times =
        row(&Units::timerep, {"bDefault", "bUTC", "bLocal", "bMyLocal", "bDifferential"});
    return times;
}

const ChoiceRow &coordinateRow()
{
    static const ChoiceRow coordinates = row(&Units::latlonrep, {"bDecimal", "bDMS", "bDMD"});
    return coordinates;
}

void putRow(const View &page, const ChoiceRow &choices, const UnitOptions &units)
{
    // A chosen index of -1 matches no position, so the whole row goes dark.
    for (qsizetype i = 0; i < choices.buttons.size(); ++i)
        page[choices.buttons.at(i)].setOn(i == choices.chosen(units));
}

QString coordinate(double degrees, LatLonRep rep, bool isLatitude)
{
    switch (rep) {
    case LatLonRep::DMS:
        return isLatitude ? decimalLatToDMS(degrees) : decimalLonToDMS(degrees);
    case LatLonRep::DMD:
        return isLatitude ? decimalLatToDMD(degrees) : decimalLonToDMD(degrees);
    case LatLonRep::Decimal:
        break;
    }
    // Decimal and any code outside the enumerators end here.
    return numberToText(roundToDecimal(degrees, 4));
}

/// "eg. 37.8477,  23.4611" for the reference position, in the chosen way.
QString example(const KnownPositions &positions, LatLonRep rep)
{
    const gravlo::Location &reference = positions.curloc;
    // One missing coordinate is enough to leave the example empty.
    if (std::isnan(reference.lat) || std::isnan(reference.lon))
        return {};
    return "eg. " + coordinate(reference.lat, rep, true) + ",  " + coordinate(reference.lon, rep, false);
}

/// The time's choice waits for the flash and renders every page; the others act at once on this page.
TapTable taps(SettingsDrawer &drawer, UnitOptions &units)
{
    TapTable table;
    const auto add = [&](const ChoiceRow &choices, bool isTime) {
        for (qsizetype i = 0; i < choices.buttons.size(); ++i) {
            // `choices` refers to a static row and outlives this loop, while `i` is copied because
            // it moves on.
            const Action choose = [&drawer, &units, &choices, i, isTime] {
                // The units change first, since the rendering that follows reads them back.
                choices.choose(units, int(i));
                isTime ? drawer.putOptions() : drawer.putOptions("time");
            };
            table.push_back({choices.buttons.at(i), isTime ? after(tapDelay, choose) : atOnce(choose)});
        }
    };
    add(timeRow(), true);
    add(coordinateRow(), false);
    for (const ChoiceRow &choices : unitRows())
        add(choices, false);
    return table;
}

} // namespace

void defineTimePage(SettingsDrawer &drawer, UnitOptions &units, const KnownPositions &positions)
{
    drawer.define({
        .name = "clipTime",
        .title = "UNITS & TIME",
        .shortcut = "time",
        .scopes = {"time"},
        .render =
            [&units, &positions](const View &page) {
                putRow(page, timeRow(), units);
                putRow(page, coordinateRow(), units);
                page["latlontext"].setText(example(positions, units.latlonrep));
                for (const QString &group :
                     QStringList{"groupDistance", "groupVesselSpeed", "groupWindSpeed", "groupTemperature"})
                    page[group].setVisible(false);
                for (const ChoiceRow &choices : unitRows())
                    putRow(page, choices, units);
            },
        .onShown = [&drawer] { drawer.putOptions("time"); },
        .taps = taps(drawer, units),
    });
}

} // namespace pelorin
