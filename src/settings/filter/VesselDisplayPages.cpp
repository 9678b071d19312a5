/*
 * Describes the simple and the advanced display page and hands both to the drawer in the
 * constructor. The descriptions mix fixed names with callables that read the filter and the looks
 * each time they run, so the advanced page is drawn from current state. Its taps lead to the pages
 * of the filter's sections, reset the filter or open the slider dialog. Those callables hold
 * `this` or references to the shared objects, which must therefore live as long as the drawer may
 * run them.
 */
#include "settings/filter/VesselDisplayPages.h"

#include "settings/drawer/SettingsDrawer.h"
#include "settings/filter/FilterPageNames.h"
#include "settings/filter/SliderDialogs.h"
#include "settings/filter/VesselFilter.h"
#include "settings/filter/VesselLooks.h"

namespace pelorin {
namespace {

// Each key gives both the row's control, through filterRowOf, and the page that it opens, through
// filterPageOf. The taps and the lit state of the rows run over this same table, so a section
// entered here gets both, and one left out gets neither.
constexpr std::array<std::pair<FilterCategory, QStringView>, 7> categories{{
    {FilterCategory::ShipType, u"ShipType"},
    {FilterCategory::Capacity, u"Capacity"},
    {FilterCategory::OtherParticulars, u"OtherParticulars"},
    {FilterCategory::CurrentStatus, u"CurrentStatus"},
    {FilterCategory::SmartFilters, u"SmartFilters"},
    {FilterCategory::Voyage, u"Voyage"},
    {FilterCategory::LastPositionReceived, u"LastPositionReceived"},
}};
constexpr int styleCount = 4;
// Also the size of the array in putLabels, so a further label needs its flag there as well.
constexpr int labelCount = 5;

QString styleButton(int style)
{
    return QStringLiteral("bStyle%1").arg(style);
}

QString labelButton(int label)
{
    return QStringLiteral("bInfo%1").arg(label);
}

TapTable styleTaps()
{
    TapTable taps;
    for (int style = 1; style <= styleCount; ++style)
        taps.push_back({styleButton(style)});
    return taps;
}

} // namespace

VesselDisplayPages::VesselDisplayPages(const Needs &needs)
    : use_(needs)
{
    use_.drawer.define(simple());
    use_.drawer.define(advanced());
}

Page VesselDisplayPages::simple()
{
    Page page{
        .name = "clipVesselDisplay",
        .title = "VESSEL OPTIONS",
        .taps = styleTaps(),
        .switches = {{"bShipsGroup"},
                     {"bUnderway"},
                     {"bMoored"},
                     {"bDisplayNames"},
                     {"bAnonymized"},
                     {"bWake"},
                     {"bProjected"},
                     {"bIconSize"}},
        .sliders = {projectionSlider("sliderPredicted", use_.looks, use_.drawer)},
    };
    page.taps.push_back({"bSwitchToAdvanced"});
    page.taps.push_back(changeProjection("group2Clip.sliderPredicted", "Projected course"));
    for (const ShipGroup &group : shipGroups())
        page.switches.push_back({QStringLiteral("bShip%1").arg(group.number)});
    return page;
}

// The three switches have a callable for their state but none for a change: they follow the looks
// and never write to them.
Page VesselDisplayPages::advanced()
{
    return {
        .name = advancedPage,
        .title = "ADVANCED MAP",
        .scopes =
            groupScopes() + QStringList{"shiptype", "capacity", "status", "smartFilters", "vessels", "map"},
        .render =
            [this](const View &page) {
                putCategories(page);
                putAppearance(page);
                putLabels(page);
            },
        .taps = advancedTaps(),
        .switches =
            {
                {"bWake", [this] { return use_.looks.iswake; }},
                {"bProjected", [this] { return use_.looks.ispredicted; }},
                {"bIconSize", [this] { return use_.looks.isiconsizeproportional; }},
            },
        .sliders = {projectionSlider("sliderPredicted", use_.looks, use_.drawer)},
    };
}

TapTable VesselDisplayPages::advancedTaps()
{
    TapTable taps = styleTaps();
    // The drawer makes the steps that show a section's page, delayed by choiceDelay like the reset
    // below.
    for (const auto &[category, key] : categories)
        taps.push_back({filterRowOf(key), use_.drawer.showPageLater(filterPageOf(key), choiceDelay)});
    taps.push_back({"bResetFilters", after(choiceDelay, [this] { use_.filter.doResetFilters(); })});
    for (int label = 1; label <= labelCount; ++label)
        taps.push_back({labelButton(label)});
    taps.insert(taps.end(), {{"bRemoveLabels"}, {"bSwitchToSimple"}});
    taps.push_back(changeProjection("sliderPredicted", "Projected Course"));
    return taps;
}

/// The change button takes taps only while projected courses are drawn.
TapEntry VesselDisplayPages::changeProjection(const QString &slider, const QString &title)
{
    // For "sliderPredicted" the control is "sliderPredictedAlternative.bChange", a button inside
    // the clip that putAppearance fills. Title and slider are captured by value because the steps
    // run after this method has returned.
    return {
        .control = slider + "Alternative.bChange",
        .steps = after(choiceDelay,
                       [this, title, slider] {
                           use_.sliderDialogs.doOpenAlternativeSlider("projected", title, slider);
                       }),
        .when = [this] { return use_.looks.ispredicted; },
    };
}

// Looks and drawer are captured by reference, so both must outlive the returned slider. The range
// is 1 to 120 minutes. A set value is stored and the refresh flag raised before putOptions is
// called, so whatever that call draws already finds the new time.
PageSlider projectionSlider(const QString &control, VesselLooks &looks, SettingsDrawer &drawer)
{
    return {
        .control = control,
        .settings = {.scale = {1, 120}, .addtext = " minutes"},
        .value = [&looks] { return SliderValue{looks.projectiontime}; },
        .set =
            [&looks, &drawer](const View &, SliderValue minutes) {
                looks.projectiontime = minutes.value;
                drawer.isrefreshafteroptions = true;
                drawer.putOptions();
            },
    };
}

void VesselDisplayPages::putCategories(const View &page) const
{
    for (const auto &[category, key] : categories)
        page[filterRowOf(key)].setOn(use_.filter.isActive(category));
    // The row for the last position and the style clip exclude each other: one of the two is
    // visible, depending on what the account may do.
    page["bSettingsLastPositionReceived"].setVisible(hasAdvancedFilters());
    page["styleClip"].setVisible(!hasAdvancedFilters());
    page["bResetFilters"].setVisible(use_.filter.checkForFilters());
}

void VesselDisplayPages::putAppearance(const View &page) const
{
    // Styles count from 1, so a vesselStyle of 0 lights none of the buttons.
    for (int style = 1; style <= styleCount; ++style)
        page[styleButton(style)].setOn(style == use_.looks.vesselStyle);
    page["sliderPredicted"].setEnabled(use_.looks.ispredicted);
    const View alternative = page["sliderPredictedAlternative"];
    // Slider and summary are both enabled or disabled here, whichever of them the build shows.
    // With a projectiontime of 30 the summary reads "30 minutes".
    alternative.setEnabled(use_.looks.ispredicted);
    putSliderAlternative(page["sliderPredicted"], alternative,
                         QString::number(use_.looks.projectiontime) + QStringLiteral(" minutes"));
}

void VesselDisplayPages::putLabels(const View &page) const
{
    // The order decides which button stands for which flag: iscruisevesselspeed at index 1 lights
    // bInfo2, because the buttons count from 1 and the array from 0.
    const std::array<bool, labelCount> shown{use_.looks.isshowshipnames, use_.looks.iscruisevesselspeed,
                                             use_.looks.isshowshipdestination, use_.looks.isshowshipelapsed,
                                             use_.looks.isshowshipcountry};
    for (int label = 1; label <= labelCount; ++label)
        page[labelButton(label)].setOn(shown.at(label - 1));
    // The button for removing labels is offered while at least one flag is true; std::identity
    // tests the flags themselves.
    page["bRemoveLabels"].setVisible(std::ranges::any_of(shown, std::identity()));
}

} // namespace pelorin
