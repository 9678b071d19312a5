/*
 * Describes six filter pages as data: each method returns a record of taps, switches, sliders and
 * a render closure, and the constructor hands these records to the drawer. The closures hold
 * references to the one shared filter, so a page shows the filter's state at the moment it is
 * rendered or asked. Edits take the same path each time: a closure writes into the filter record,
 * then calls the drawer's putOptions. Longer choices are left to the pickers and slider dialogs,
 * which a tap opens after a short delay.
 */
#include "settings/filter/CategoryPages.h"

#include "settings/drawer/SettingsDrawer.h"
#include "settings/filter/FilterPageNames.h"
#include "settings/filter/FilterPickers.h"
#include "settings/filter/SliderDialogs.h"
#include "settings/filter/VesselFilter.h"
#include "settings/filter/VesselLooks.h"

namespace pelorin {
namespace {

// Each kind has one row, and a switch is on when the filter's kind equals its own, so exactly one
// reads as on. With Drifting in the filter that is bDrifting, and bAny is off.
constexpr std::array<std::pair<QStringView, SmartFilter>, 7> smartSwitches{{
    {u"bAny", SmartFilter::Any},
    {u"bBunkering", SmartFilter::Bunkering},
    {u"bSTS", SmartFilter::ShipToShip},
    {u"bTugging", SmartFilter::Tugging},
    {u"bHighWinds", SmartFilter::HighWinds},
    {u"bDrifting", SmartFilter::Drifting},
    {u"bNoAIS", SmartFilter::AisOff},
}};

/// A range slider, and the dialog that stands in for it where its summary is shown.
struct RangeAlternative {
    QStringView slider;
    // The key under which the range dialog looks up its range, so it must match a key of ranges()
    // in SliderDialogs.cpp. An unknown key gives a dialog with a title but no slider set up.
    QStringView category;
    QStringView title;
    FilterRange range;
};

// The first column must repeat the names given to rangeSlider, because addAlternatives pairs them
// by text. A range slider without a row here gets neither a summary nor a way to open the dialog.
constexpr std::array<RangeAlternative, 7> rangeAlternatives{{
    {u"sliderGrossTonnage", u"gross", u"Gross tonnage", filterRange::grossTonnage},
    {u"sliderDeadweight", u"deadweight", u"Deadweight", filterRange::deadweight},
    {u"sliderTEU", u"TEU", u"TEU", filterRange::TEU},
    {u"sliderLiquidGas", u"gas", u"Liquid gas", filterRange::liquidGas},
    {u"sliderYearOfBuild", u"YOB", u"Year of build", filterRange::yearOfBuild},
    {u"sliderOverallLength", u"length", u"Overall length", filterRange::overallLength},
    {u"sliderSpeed", u"speed", u"Current speed", filterRange::speed},
}};

// An empty name means that nothing is chosen: the label shows the muted placeholder and there is
// nothing to remove, so the button is hidden.
void putChoice(const View &label, const View &removeButton, const QString &name, const QString &placeholder)
{
    label.setText(name.isEmpty() ? placeholder : name);
    label.set("tone", name.isEmpty() ? "muted" : "text");
    removeButton.setVisible(!name.isEmpty());
}

// The closure keeps a reference, not a copy, so the switch follows later changes of the flag. The
// flag must therefore outlive the page, and a temporary must not be passed.
PageSwitch showing(const QString &control, const bool &flag)
{
    return {control, [&flag] { return flag; }};
}

} // namespace

CategoryPages::CategoryPages(const Needs &needs)
    : use_(needs)
{
    // Taken by value, because the elements of a braced list are const, while each page is still
    // changed here and then moved.
    for (Page page : {capacity(), otherParticulars(), currentStatus(), smartFilters(), voyage(),
                      lastPositionReceived()}) {
        page.parent = advancedPage;
        // Has to come before define, which takes the page away.
        addAlternatives(page);
        use_.drawer.define(std::move(page));
    }
}

Page CategoryPages::capacity()
{
    return {
        .name = "clipVesselDisplayCapacity",
        .title = "CAPACITY",
        .scopes = {"capacity"},
        .sliders =
            {
                rangeSlider("sliderGrossTonnage", filterRange::grossTonnage),
                rangeSlider("sliderDeadweight", filterRange::deadweight),
                rangeSlider("sliderTEU", filterRange::TEU),
                rangeSlider("sliderLiquidGas", filterRange::liquidGas),
            },
    };
}

Page CategoryPages::otherParticulars()
{
    return {
        .name = "clipVesselDisplayOtherParticulars",
        .title = "OTHER PARTICULARS",
        .render =
            [this](const View &page) {
                putChoice(page["flagtext"], page["bRemoveFlag"], use_.filter.AF.country, "(select flag)");
                // The function is called at each render, so it can be replaced after these pages
                // have been built.
                page["bAnonymized"].setEnabled(!hasSatellitePlan());
            },
        .taps =
            {
                {"bFlag", after(choiceDelay, [this] { use_.pickers.doSelectMyCountryOptions(); })},
                {"bRemoveFlag", removeLater(filterChoice::flag, tapDelay)},
            },
        .switches = {showing("bAnonymized", use_.looks.isAnonymized)},
        .sliders =
            {
                rangeSlider("sliderYearOfBuild", filterRange::yearOfBuild),
                rangeSlider("sliderOverallLength", filterRange::overallLength),
            },
    };
}

Page CategoryPages::currentStatus()
{
    // Names the record inside the shared filter, not a local, so the closures below may go on
    // using it after this method has returned.
    const AdvancedFilter &AF = use_.filter.AF;
    return {
        .name = "clipVesselDisplayCurrentStatus",
        .title = "CURRENT STATUS",
        .scopes = {"status"},
        .render =
            [&AF](const View &page) {
                putChoice(page["statustext"], page["bRemoveStatus"], AF.status, "(select status)");
            },
        .taps =
            {
                {"bStatus", after(choiceDelay, [this] { use_.pickers.showStatusList(); })},
                {"bRemoveStatus", removeLater(filterChoice::status)},
            },
        .switches =
            {
                showing("bUnderway", use_.filter.isunderway),
                showing("bMoored", use_.filter.ismoored),
                showing("bUnknown", AF.conditionUnknown),
                showing("bInBallast", AF.conditionInBallast),
                showing("bPartiallyLaden", AF.conditionPartiallyLaden),
                showing("bLaden", AF.conditionLaden),
            },
        .sliders = {rangeSlider("sliderSpeed", filterRange::speed)},
    };
}

Page CategoryPages::smartFilters()
{
    Page page{.name = "clipVesselDisplaySmartFilters", .title = "SMART FILTERS", .scopes = {"smartFilters"}};
    for (const auto &[control, kind] : smartSwitches)
        page.switches.push_back(
            {control.toString(), [this, kind = kind] { return use_.filter.AF.smartFilters == kind; }});
    return page;
}

Page CategoryPages::voyage()
{
    return {
        .name = "clipVesselDisplayVoyage",
        .title = "VOYAGE",
        .render =
            [&AF = use_.filter.AF](const View &page) {
                putChoice(page["departuretext"], page["bRemoveDeparture"], AF.departureName, "(departure)");
                putChoice(page["destinationtext"], page["bRemoveDestination"], AF.destinationName,
                          "(destination)");
            },
        .taps =
            {
                {"bDeparture", after(tapDelay, [this] { use_.pickers.showDepartureOptions(); })},
                {"bDestination", after(tapDelay, [this] { use_.pickers.showDestinationOptions(); })},
                {"bRemoveDeparture", removeLater(filterChoice::departure)},
                {"bRemoveDestination", removeLater(filterChoice::destination)},
            },
    };
}

Page CategoryPages::lastPositionReceived()
{
    AdvancedFilter &AF = use_.filter.AF;
    // Serves both as the page's render and as the last step of a drag, so the words follow the
    // thumb.
    const auto putText = [&AF](const View &page) {
        const QString age = AdvancedFilter::positionText(AF.lastPosition);
        page["lastPositionText"].setText(showsSliderAlternatives() ? QString() : age);
        putSliderAlternative(page["sliderLastPositionReceived"], page["sliderLastPositionAlternative"], age);
    };
    // The slider moves over places in positionsList, counted from 1, not over a time. A value of 6
    // reads the element at index 5, "up to a day ago".
    const PageSlider slider{
        .control = "sliderLastPositionReceived",
        .settings = {.scale = {AdvancedFilter::lastPositionMin, AdvancedFilter::lastPositionMax},
                     .isshowtext = false,
                     .issliderbar = false},
        .value = [&AF] { return SliderValue{AF.lastPosition}; },
        .move =
            [&AF, putText](const View &page, SliderValue age) {
                // The record changes first, since putText reads the age back from it.
                AF.lastPosition = age.value;
                putText(page);
            },
        .set =
            [this](const View &, SliderValue age) {
                use_.filter.AF.lastPosition = age.value;
                use_.drawer.putOptions();
            },
    };
    return {
        .name = "clipVesselDisplayLastPositionReceived",
        .title = "LAST POSITION",
        .render = putText,
        .taps = {{"sliderLastPositionAlternative.bChange",
                  after(choiceDelay,
                        [this] {
                            use_.sliderDialogs.doOpenAlternativeSlider(
                                "lastposition", "Last position received", "sliderLastPositionReceived");
                        })}},
        .sliders = {slider},
    };
}

void CategoryPages::addAlternatives(Page &page)
{
    for (const RangeAlternative &alternative : rangeAlternatives) {
        const QString slider = alternative.slider.toString();
        if (std::ranges::none_of(page.sliders, [&](const PageSlider &own) { return own.control == slider; }))
            continue;
        page.taps.push_back({slider + "Alternative.bChange", after(choiceDelay, [this, alternative, slider] {
                                 use_.sliderDialogs.doOpenAlternativeSlider2(
                                     alternative.category.toString(), alternative.title.toString(), slider);
                             })});
        // The capture copies the render built so far before the assignment replaces it, so each
        // pass wraps the previous one and the page's own render still runs first. On the capacity
        // page the summaries then follow in table order, from gross tonnage to liquid gas.
        page.render = [this, render = page.render, alternative, slider](const View &view) {
            // A page such as capacity has no render of its own, so the innermost wrapper finds an
            // empty one.
            if (render)
                render(view);
            const FilterRange &range = alternative.range;
            putSliderAlternative(view[slider], view[slider + "Alternative"],
                                 rangeText(range, use_.filter.AF.*range.min, use_.filter.AF.*range.max));
        };
    }
}

// The scale runs between the values of a fresh record, so thumbs at both ends mean that the range
// filters nothing. Gross tonnage, for example, runs from 0 to 400,000 in steps of 1000. With no
// move handler here, the filter changes only through set.
PageSlider CategoryPages::rangeSlider(const QString &control, const FilterRange &range)
{
    return {
        .control = control,
        .isRange = true,
        .settings = {.scale = {double(AFdefault.*range.min), double(AFdefault.*range.max), range.sliderstep},
                     .addtext = range.addtext.toString(),
                     .fixcomma = range.fixcomma},
        .value =
            [&AF = use_.filter.AF, range] {
                return SliderValue{AF.*range.min, AF.*range.max};
            },
        .set =
            [this, range](const View &, SliderValue ends) {
                // Both ends are stored before putOptions runs, so nothing is shown with one new
                // and one old end.
                use_.filter.AF.*range.min = ends.value;
                use_.filter.AF.*range.max = ends.upper;
                use_.drawer.putOptions();
            },
    };
}

// The choice is copied into the step, which runs after the delay. Clearing name and code together
// matters: the label goes by the name, while the flag picker goes by the code.
TapSteps CategoryPages::removeLater(const FilterChoice &choice, Millis delay)
{
    return after(delay, [this, choice] {
        choice.remove(use_.filter.AF);
        use_.drawer.putOptions();
    });
}

} // namespace pelorin
