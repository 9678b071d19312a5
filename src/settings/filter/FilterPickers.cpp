/*
 * Runs the lists from which a flag, port or status is picked. The constructor defines one flag
 * dialog and two port dialogs; opening one fills its rows, and tapping a row writes a name and
 * code into the shared filter, forgets the search, emits optionsChanged and closes the dialog. The
 * port lists draw on finds that are shared with the vessel search, and keep their own copy of the
 * rows they show. The status list goes through the option picker instead and writes nothing here.
 */
#include "settings/filter/FilterPickers.h"

#include "dialogs/DialogView.h"
#include "dialogs/SearchList.h"
#include "reporting/search/VesselSearch.h"
#include "settings/filter/AdvancedFilter.h"
#include "ui/entry/OptionPicker.h"

namespace pelorin {
namespace {

constexpr QLatin1String flagPicker{"selectMyCountryOptions"};
constexpr QLatin1String departurePicker{"optionsDeparture"};
constexpr QLatin1String destinationPicker{"optionsDestination"};

/// The page behind a picker is rendered so long before the picker goes.
constexpr Millis renderLead = 10ms;
// saveAndClose takes the lead off again, so after a flag is picked optionsChanged goes out at
// tapDelay and the dialog closes 10 ms later.
constexpr Millis flagCloseDelay = tapDelay + renderLead;

struct StatusRow {
    QLatin1String name;
    QLatin1String code;
};

using namespace Qt::StringLiterals;

/// The statuses that the filter offers, under the names and codes by which the service knows them. The
/// kinds of station that report no status share the code "x".
constexpr StatusRow statusRows[] = {
    {"Underway using engine"_L1, "0"_L1},
    {"At Anchor"_L1, "1"_L1},
    {"Not Under Command"_L1, "2"_L1},
    {"Restricted Manoeuvrability"_L1, "3"_L1},
    {"Constrained by her Draught"_L1, "4"_L1},
    {"Moored"_L1, "5"_L1},
    {"Aground"_L1, "6"_L1},
    {"Engaged in Fishing"_L1, "7"_L1},
    {"Underway by Sail"_L1, "8"_L1},
    {"Towing Astem"_L1, "14"_L1},
    {"Pushing Ahead - Towing"_L1, "97"_L1},
    {"Nav Aid -SART - MOB"_L1, "x"_L1},
    {"Default"_L1, "x"_L1},
    {"Base Station"_L1, "x"_L1},
    {"Class B"_L1, "x"_L1},
    {"SAR Aircraft"_L1, "x"_L1},
    {"Aid to Navigation"_L1, "x"_L1},
};

Dialog pickerDialog(const QString &id, Action rebuild, TapTable taps)
{
    return {
        .id = id,
        .background = true,
        .opensWithoutFade = true,
        .nextOpensWithoutFade = true,
        .holdsFrameRate = true,
        .rebuild = std::move(rebuild),
        .taps = std::move(taps),
    };
}

} // namespace

FilterPickers::FilterPickers(const Needs &needs)
    : use_(needs)
    , countries_(needs.dialogs, needs.searchList, UsaAlias::Accepted)
{
    defineFlagPicker();
    definePortPicker(departurePicker, filterChoice::departure);
    definePortPicker(destinationPicker, filterChoice::destination);
}

void FilterPickers::defineFlagPicker()
{
    // Returns the steps for one country: the filter is written and the search forgotten at once,
    // the signal and the closing follow. The country is copied, so the steps do not depend on the
    // caller's object.
    const auto choose = [this](const Country &country) {
        return atOnce([this, country] {
                   filterChoice::flag.set(use_.AF, country.name.toString(), country.code.toString());
                   forgetSearch();
               })
               + saveAndClose(flagCloseDelay);
    };
    // Two entries name the close button. The first holds only while a country code is set, and
    // puts a default Country in the filter before closing; the second closes and leaves the filter
    // alone.
    const TapTable taps{
        {"longListUp.bClose", choose({}), [this] { return !use_.AF.countryCode.isEmpty(); }},
        {"longListUp.bClose", after(flagCloseDelay, [this] { use_.dialogs.doHideMessageClip(); })},
        countries_.tapEntry(choose),
    };
    use_.searchList.define(pickerDialog(
                               flagPicker, [this] { doSelectMyCountryOptions(); }, taps),
                           {.refresh = [this] { countries_.refresh(); }});
}

void FilterPickers::definePortPicker(const QString &id, const FilterChoice &choice)
{
    // The index counts rows of the open list and is used on ports_, not on the shared finds. The
    // filter is written as soon as this is called, and only the signal and the closing wait.
    const auto choose = [this, choice](int index) {
        choice.set(use_.AF, ports_[index].searchname, ports_[index].searchid);
        forgetSearch();
        return saveAndClose(tapDelay);
    };
    // Close takes the port out of the filter and saves; Back keeps the filter as it is, forgets
    // the search and closes.
    const TapTable taps{
        {"longListUp.bClose", atOnce([this, choice] { choice.remove(use_.AF); }) + saveAndClose(tapDelay)},
        {"longListUp.bBack", atOnce([this] { forgetSearch(); }) + use_.dialogs.closeLater()},
        {.control = RowList::container, .row = choose},
    };
    // One closure serves both as the dialog's rebuild and as the answer to the search, so either
    // way the rows are filled by showPorts.
    const Action show = [this, id] { showPorts(id); };
    Dialog dialog = pickerDialog(id, show, taps);
    dialog.artwork = "optionsPort";
    use_.searchList.define(std::move(dialog), {});
    use_.search.serve(id, show);
}

void FilterPickers::doSelectMyCountryOptions()
{
    open(flagPicker);
    countries_.refresh();
    use_.searchList.stLongList.setText({});
}

void FilterPickers::showDepartureOptions()
{
    showPorts(departurePicker);
}

void FilterPickers::showDestinationOptions()
{
    showPorts(destinationPicker);
}

void FilterPickers::showStatusList()
{
    QList<PickerRow> rows;
    for (const auto &[name, code] : statusRows)
        rows.append({name, code});
    // The current row is given by name, because the code could not tell apart the rows that share
    // "x".
    use_.picker.setScrollListValue(
        {.type = "status", .title = "Select vessel status", .rows = rows, .current = use_.AF.status});
}

void FilterPickers::showPorts(const QString &id)
{
    open(id);
    // This thins out the shared list itself, so finds of other types are gone for its other users
    // too.
    use_.searchObjectList.removeIf(
        [](const SearchObject &found) { return found.searchtype != SearchType::Port; });
    // As many rows as a list's search asks for, whatever search the finds come from.
    ports_ = use_.searchObjectList.first(
        std::min<qsizetype>(use_.searchObjectList.size(), VesselSearch::listRowLimit));
    // The old rows go before the new ones are added, so that row n is again ports_[n], on which a
    // tap relies.
    use_.dialogs.list().removeList();
    for (const SearchObject &port : std::as_const(ports_))
        addPortRow(port);
    use_.searchList.rowsChanged();
}

void FilterPickers::addPortRow(const SearchObject &port)
{
    const View row = use_.dialogs.list().add(
        "kit/PortSearchRow", {{"text", nameWithCountryCode(port.searchname, port.searchcountrycode)}});
    row["line2"].setText("Port");
    // An unknown number becomes -1 and leaves the line unset, while a known 0 is shown as "Ships
    // in port: 0".
    if (const int ships = port.searchvesselsnumber.value_or(-1); ships >= 0)
        row["line3"].setText(QStringLiteral("Ships in port: %1").arg(ships));
    putFlag(row, port.searchcountrycode);
}

// May be called on a list that is already open, as happens when it is filled again: the dialog is
// then not shown a second time, but the text field still gets the focus.
void FilterPickers::open(const QString &id)
{
    if (!use_.dialogs.isOpen(id))
        use_.dialogs.showMessage(id);
    use_.searchList.stLongList.mySetFocus();
}

void FilterPickers::forgetSearch()
{
    use_.searchList.stLongList.setText({});
    use_.searchObjectList.clear();
}

// The delay must not be shorter than renderLead, which is taken off it for the signal.
TapSteps FilterPickers::saveAndClose(Millis closeDelay)
{
    return after(closeDelay - renderLead, [this] { emit optionsChanged(); })
           + after(closeDelay, [this] { use_.dialogs.doHideMessageClip(); });
}

} // namespace pelorin
