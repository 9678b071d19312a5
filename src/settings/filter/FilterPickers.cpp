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
constexpr Millis flagCloseDelay = tapDelay + renderLead;

/// The navigational statuses by their AIS codes, and then the kinds of station that report none.
QList<PickerRow> statusRows()
{
    return {
        {"Underway", "0"},
        {"At Anchor", "1"},
        {"Not Under Command", "2"},
        {"Restricted Manoeuvrability", "3"},
        {"Constrained by Draught", "4"},
        {"Moored", "5"},
        {"Aground", "6"},
        {"Engaged in Fishing", "7"},
        {"Underway by Sail", "8"},
        {"Towing Astern", "11"},
        {"Pushing or Towing Alongside", "12"},
        {"Distress Beacon Active", "14"},
        {"Not Defined", "15"},
        {"Base Station", "base"},
        {"Rescue Aircraft", "aircraft"},
        {"Aid to Navigation", "aton"},
        {"Class B Station", "classb"},
    };
}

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
    const auto choose = [this](const Country &country) {
        return atOnce([this, country] {
                   filterChoice::flag.set(use_.AF, country.name.toString(), country.code.toString());
                   forgetSearch();
               })
               + saveAndClose(flagCloseDelay);
    };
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
    const auto choose = [this, choice](int index) {
        choice.set(use_.AF, ports_[index].searchname, ports_[index].searchid);
        forgetSearch();
        return saveAndClose(tapDelay);
    };
    const TapTable taps{
        {"longListUp.bClose", atOnce([this, choice] { choice.remove(use_.AF); }) + saveAndClose(tapDelay)},
        {"longListUp.bBack", atOnce([this] { forgetSearch(); }) + use_.dialogs.closeLater()},
        {.control = RowList::container, .row = choose},
    };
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
    use_.picker.setScrollListValue(
        {.type = "status", .title = "Select vessel status", .rows = statusRows(), .current = use_.AF.status});
}

void FilterPickers::showPorts(const QString &id)
{
    open(id);
    use_.searchObjectList.removeIf(
        [](const SearchObject &found) { return found.searchtype != SearchType::Port; });
    ports_ = use_.searchObjectList;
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
    if (const int ships = port.searchvesselsnumber.value_or(-1); ships >= 0)
        row["line3"].setText(QStringLiteral("Ships in port: %1").arg(ships));
    putFlag(row, port.searchcountrycode);
}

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

TapSteps FilterPickers::saveAndClose(Millis closeDelay)
{
    return after(closeDelay - renderLead, [this] { emit optionsChanged(); })
           + after(closeDelay, [this] { use_.dialogs.doHideMessageClip(); });
}

} // namespace pelorin
