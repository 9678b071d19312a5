#include "settings/filter/CategoryPages.h"

#include "settings/drawer/SettingsDrawer.h"
#include "settings/filter/FilterPageNames.h"
#include "settings/filter/FilterPickers.h"
#include "settings/filter/VesselFilter.h"
#include "settings/filter/VesselLooks.h"

namespace pelorin {
namespace {

constexpr std::array<std::pair<QStringView, SmartFilter>, 7> smartSwitches{{
    {u"bAny", SmartFilter::Any},
    {u"bBunkering", SmartFilter::Bunkering},
    {u"bSTS", SmartFilter::ShipToShip},
    {u"bTugging", SmartFilter::Tugging},
    {u"bHighWinds", SmartFilter::HighWinds},
    {u"bDrifting", SmartFilter::Drifting},
    {u"bNoAIS", SmartFilter::AisOff},
}};

void putChoice(const View &label, const View &removeButton, const QString &name, const QString &placeholder)
{
    label.setText(name.isEmpty() ? placeholder : name);
    label.set("tone", name.isEmpty() ? "muted" : "text");
    removeButton.setVisible(!name.isEmpty());
}

PageSwitch showing(const QString &control, const bool &flag)
{
    return {control, [&flag] { return flag; }};
}

} // namespace

CategoryPages::CategoryPages(const Needs &needs)
    : use_(needs)
{
    for (Page page : {capacity(), otherParticulars(), currentStatus(), smartFilters(), voyage(),
                      lastPositionReceived()}) {
        page.parent = advancedPage;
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
    const auto putText = [&AF](const View &page) {
        page["lastPositionText"].setText(AdvancedFilter::positionText(AF.lastPosition));
    };
    const PageSlider slider{
        .control = "sliderLastPositionReceived",
        .settings = {.scale = {AdvancedFilter::lastPositionMin, AdvancedFilter::lastPositionMax},
                     .isshowtext = false,
                     .issliderbar = false},
        .value = [&AF] { return SliderValue{AF.lastPosition}; },
        .move =
            [&AF, putText](const View &page, SliderValue age) {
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
        .sliders = {slider},
    };
}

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
                use_.filter.AF.*range.min = ends.value;
                use_.filter.AF.*range.max = ends.upper;
                use_.drawer.putOptions();
            },
    };
}

TapSteps CategoryPages::removeLater(const FilterChoice &choice, Millis delay)
{
    return after(delay, [this, choice] {
        choice.remove(use_.filter.AF);
        use_.drawer.putOptions();
    });
}

} // namespace pelorin
