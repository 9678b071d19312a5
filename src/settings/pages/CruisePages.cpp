/*
 * Defines the pages for the own position, the cruise mode and the alerts, and draws the first two
 * from the state of the cruise, the positions and the vessel looks. A choice on the cruise page is
 * written to the object that owns it, after which the drawer is asked to put its options again, so
 * the lit buttons come from the stored state and not from the tap. The looks are shared with the
 * vessel display pages, so the projection and the labels read the same there.
 */
#include "settings/pages/CruisePages.h"

#include "core/DeviceMeasures.h"
#include "core/KnownPositions.h"
#include "core/OptionStore.h"
#include "format/Durations.h"
#include "format/Numbers.h"
#include "format/UnitTexts.h"
#include "reporting/engine/KeepAwake.h"
#include "reporting/feed/Cruise.h"
#include "reporting/feed/DevicePosition.h"
#include "reporting/status/SendErrorWarning.h"
#include "settings/drawer/SettingsDrawer.h"
#include "settings/filter/VesselDisplayPages.h"
#include "settings/filter/VesselLooks.h"

namespace pelorin {
namespace {

/// The statistics are shown again once the reset has had time to run.
constexpr Millis resetShownDelay = 300ms;

// This table and the two below tie each choice to its button. Both cruiseChoices and putCruiseMode
// run over them, so the button that sets a choice is also the one that lights for it.
const std::array<std::pair<CompassType, QStringView>, 3> compasses{{{CompassType::Full, u"bCompass1"},
                                                                    {CompassType::Minimal, u"bCompass2"},
                                                                    {CompassType::None, u"bCompass3"}}};
const std::array<std::pair<CruiseExtra, QStringView>, 3> extras{
    {{CruiseExtra::Speed, u"bExtra1"}, {CruiseExtra::Distance, u"bExtra2"}, {CruiseExtra::Time, u"bExtra3"}}};
const std::array<std::pair<AwakeMode, QStringView>, 3> awakeModes{
    {{AwakeMode::Always, u"bAwake1"}, {AwakeMode::AtSailing, u"bAwake2"}, {AwakeMode::Never, u"bAwake3"}}};

/// The codes of the cruise statistics' units, as the speed line names them.
QString codeOf(SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::Knots:
        return "knots";
    case SpeedUnit::Kmph:
        return "kmph";
    case SpeedUnit::Mph:
        return "mph";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

// Takes a speed in knots, which is returned unchanged when knots are the chosen unit.
double inUnit(double knots, SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::Kmph:
        return knotsToKmph(knots, 1);
    case SpeedUnit::Mph:
        return knotsToMph(knots, 1);
    case SpeedUnit::Knots:
        break;
    }
    return knots;
}

/// "average / highest unit", or "- / -" while either is 0.
QString speedLine(double average, double highest, SpeedUnit unit)
{
    // An average of 12.5 and a highest speed of 18 in knots give "12.5 / 18 knots". If just one of
    // the two is 0, the other is not shown either.
    if (average == 0 || highest == 0)
        return "- / -";
    return QString::number(average) + " / " + QString::number(highest) + ' ' + codeOf(unit);
}

// A switch that shows a field and has no handler for a change. The field is captured by reference
// and read on each call, so it must outlive the page; a temporary must not be passed.
PageSwitch drawn(const QString &control, const bool &field)
{
    return {control, [&field] { return field; }};
}

} // namespace

CruisePages::CruisePages(const Needs &needs)
    : use_(needs)
{
    use_.store.keep("iscruisevesseldistance", iscruisevesseldistance, true);
    use_.store.keep("iscruisevesseldirection", iscruisevesseldirection, false);
    // The same field that lights bInfo2 on the advanced display page, so the stored choice shows
    // on both pages.
    use_.store.keep("iscruisevesselspeed", use_.looks.iscruisevesselspeed, false);
    use_.drawer.define(myPosition());
    use_.drawer.define(cruiseMode());
    use_.drawer.define(alerts());
}

Page CruisePages::myPosition()
{
    // Shared by the move and the set handler below. The set handler captures a copy, since this
    // local is gone by the time a slider is used.
    const auto show = [this](const View &page, SliderValue radius) { putNearMe(page, radius.value); };
    return {
        .name = "clipMyPosition",
        .title = "MY POSITION",
        .shortcut = "position",
        .scopes = {"position"},
        .render = [this](const View &page) { putMyPosition(page); },
        .switches = {{.control = "bAutoTracking",
                      .isOn = [this] { return use_.cruise.isautotracking; },
                      .takesTaps = false},
                     {.control = "bShowNearMe", .takesTaps = false}},
        .sliders = {{
            .control = "sliderNearme",
            .settings = {.scale = {1, 100}, .isshowtext = false},
            .value = [this] { return SliderValue{distancenearme}; },
            .pressed =
                [this](const View &page, SliderValue radius) {
                    page["textMaxDistance"].setText(
                        nauticalMilesToCustomUnit(radius.value, use_.units.unitDistance));
                },
            .move = show,
            .set =
                [this, show](const View &page, SliderValue radius) {
                    distancenearme = radius.value;
                    show(page, radius);
                    if (use_.measures.istablet)
                        showGpsMarker();
                    use_.drawer.putOptions();
                },
        }},
    };
}

// The projection slider edits the same projectiontime as the one on the advanced display page, so
// a time set on either holds for both.
Page CruisePages::cruiseMode()
{
    return {
        .name = "clipCruiseModeVesk",
        .title = "CRUISE MODE",
        .shortcut = "cruise",
        .scopes = {"alerts"},
        .render = [this](const View &page) { putCruiseMode(page); },
        .taps = cruiseChoices(),
        .switches =
            {
                drawn("bProjected", use_.looks.ispredicted),
                drawn("bEstimated", isestimated),
                // On while the warning is given, which is while the setting that silences it is off.
                {"bWakeApp", [this] { return !use_.sendError.isDontShowErrorSendingWarning(); },
                 [this](bool on) { use_.sendError.doDontShowErrorSendingWarning(!on); }},
            },
        .sliders = {projectionSlider("sliderPredictedCruise", use_.looks, use_.drawer)},
    };
}

TapTable CruisePages::cruiseChoices()
{
    // Builds the entry for a choice that takes effect without delay. The choice runs before
    // putOptions, so that the page is drawn with the new button lit.
    const auto chooseAtOnce = [this](QStringView control, Action choose) {
        return TapEntry{.control = control.toString(),
                        .steps = atOnce(std::move(choose)) + atOnce([this] { use_.drawer.putOptions(); }),
                        .flashes = false};
    };
    TapTable taps{
        {"bReset", after(tapDelay, [this] { use_.cruise.resetCruise(); })
                       + after(resetShownDelay, [this] { use_.drawer.putOptions(); })},
        {"bAlerts", after(tapDelay, [this] { use_.drawer.doOptions("alerts"); })},
    };
    // The init capture copies the enumerator into the action, which runs long after this loop has
    // ended.
    for (const auto &[type, control] : compasses)
        taps.push_back(chooseAtOnce(control, [this, type = type] { use_.cruise.setCompass(type); }));
    for (const auto &[extra, control] : extras)
        taps.push_back(chooseAtOnce(control, [this, extra = extra] { use_.cruise.setCruiseExtra(extra); }));
    for (const auto &[mode, control] : awakeModes)
        taps.push_back(chooseAtOnce(control, [this, mode = mode] { use_.keepAwake.setCruiseAwake(mode); }));
    // What the panel tells of other vessels is chosen nowhere yet: the choices only answer the tap.
    for (const QString &control : QStringList{"bInfo1", "bInfo2", "bInfo3", "bInfo4"})
        taps.push_back({.control = control, .flashes = false});
    return taps;
}

// The page has no render callable, and its switches take no taps.
Page CruisePages::alerts()
{
    Page page{.name = "clipAlerts", .title = "ALERTS", .shortcut = "alerts"};
    for (const QString &control : QStringList{"bCollision", "bSound", "bAlarmOnYou", "bAlarmOnOther"})
        page.switches.push_back({.control = control, .takesTaps = false});
    // The thresholds are not kept.
    page.sliders = {{.control = "sliderTime", .settings = {.scale = {1, 60}, .addtext = " minutes"}},
                    {.control = "sliderCPA", .settings = {.scale = {10, 1500, 10}, .addtext = " meters"}}};
    return page;
}

void CruisePages::putMyPosition(const View &page) const
{
    putNearMe(page, distancenearme);
    const bool fromDevice = use_.devicePosition.myPositionFromDevice;
    const auto &last = use_.positions.lastgpspos;
    const gravlo::Location &reference = use_.positions.curloc;
    page["bDevice"].setOn(fromDevice);
    // Lit when the position comes from elsewhere than the device and the last one equals the
    // reference location exactly in both coordinates. The pointer-like last is tested before it is
    // read. If the two differ, neither bDevice nor bMapCenter is lit.
    page["bMapCenter"].setOn(!fromDevice && last && last->lat == reference.lat && last->lon == reference.lon);
    page["bRecord"].setVisible(false);
    page["bStop"].setVisible(false);
}

/// The circle is half its size at no radius and whole at 100 nm.
void CruisePages::putNearMe(const View &page, int radius) const
{
    // A radius of 50 gives 50 / 200 + 0.5 = 0.75. The constant must stay a double: divided as
    // integers, each radius up to 100 would give 0 and the circle would never grow.
    constexpr double fullRadius = 200;
    page["textMaxDistance"].setText(nauticalMilesToCustomUnit(radius, use_.units.unitDistance));
    page["nearmecircle"].setScale(radius / fullRadius + 0.5);
}

void CruisePages::putCruiseMode(const View &page) const
{
    const Cruise &cruise = use_.cruise;
    // Each loop lights the button whose value equals the current one and turns the others of its
    // row off, so no earlier choice stays lit.
    for (const auto &[type, control] : compasses)
        page[control.toString()].setOn(cruise.compassType == type);
    for (const auto &[extra, control] : extras)
        page[control.toString()].setOn(cruise.cruiseExtra == extra);
    for (const auto &[mode, control] : awakeModes)
        page[control.toString()].setOn(use_.keepAwake.veskawake() == mode);
    // The order is that of the buttons bInfo1 to bInfo4 on this page and differs from the advanced
    // display page: the speed label is bInfo3 here and bInfo2 there.
    const std::array<bool, 4> info{iscruisevesseldistance, iscruisevesseldirection,
                                   use_.looks.iscruisevesselspeed, use_.looks.isshowshipnames};
    for (size_t i = 0; i < info.size(); ++i)
        page[QStringLiteral("bInfo%1").arg(i + 1)].setOn(info.at(i));
    putStatistics(page);
    // While projected courses are off the slider is disabled, but the stored time is kept.
    page["sliderPredictedCruise"].setEnabled(use_.looks.ispredicted);
}

void CruisePages::putStatistics(const View &page) const
{
    const Cruise &cruise = use_.cruise;
    // The mean is rounded in knots before it is converted, so speedLine's test for 0 sees the
    // rounded value: a mean that rounds to 0 gives "- / -" even when a highest speed is known.
    const double average = inUnit(roundToDecimal(cruise.cruiseSpeeds.mean(), 1), cruise.cruiseUnit);
    page["speedtext"].setText(
        speedLine(average, inUnit(cruise.gpsmaxspeed, cruise.cruiseUnit), cruise.cruiseUnit));
    // A total of exactly 0 is shown as a dash, and so is the time below; distance and time are
    // tested separately, so one can be shown without the other.
    page["distancetext"].setText(
        cruise.cruisetotaldistance == 0
            ? "-"
            : fixDistance(cruise.cruisetotaldistance, LengthUnit::NauticalMiles, " "));
    page["timetext"].setText(cruise.cruisetotaltime == 0 ? "-" : convertToHHMMSS(cruise.cruisetotaltime));
}

} // namespace pelorin
