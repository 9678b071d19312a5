/*
 * Adds up the speed, distance and time of cruising in totals that the option store keeps. record()
 * takes in speed and distance and starts a timer of one second; cruiseGetDate() then adds the
 * elapsed time and sets the timer again while tracking is on and the app is active. Once either
 * ends, it forgets the last tick and lets the timer lapse.
 */
#include "reporting/feed/Cruise.h"

#include "core/Activity.h"
#include "core/OptionStore.h"

namespace pelorin {
namespace {

constexpr Millis tickPeriod = 1s;

// nameOf() and the wrap in toggleCruiseExtra() rely on the enumerators' values, so the entries
// must stand in the order of CruiseExtra.
const OptionStore::Texts<CruiseExtra> extraNames{
    {CruiseExtra::Speed, "speed"}, {CruiseExtra::Distance, "distance"}, {CruiseExtra::Time, "time"}};

} // namespace

QString nameOf(CruiseExtra extra)
{
    return extraNames[int(extra)].second;
}

Cruise::Cruise(Clock &clock, OptionStore &store, const Activity &activity)
    : clock_(clock)
    , activity_(activity)
    , tick_(clock)
{
    store.keep("gpsmaxspeed", gpsmaxspeed);
    store.keep("cruiseSpeeds", cruiseSpeeds);
    store.keep("cruisetotaldistance", cruisetotaldistance);
    store.keep("cruisetotaltime", cruisetotaltime);
    store.keepEnum("cruiseUnit", cruiseUnit, SpeedUnit::Knots,
                   {{SpeedUnit::Knots, "knots"}, {SpeedUnit::Kmph, "kmph"}, {SpeedUnit::Mph, "mph"}});
    store.keepEnum("cruiseExtra", cruiseExtra, CruiseExtra::Speed, extraNames);
}

void Cruise::toggleCruiseExtra()
{
    cruiseExtra = cruiseExtra == CruiseExtra::Time ? CruiseExtra::Speed : CruiseExtra(int(cruiseExtra) + 1);
}

void Cruise::record(double knots, double leg)
{
    cruiseSpeeds.append(knots);
    gpsmaxspeed = std::max(gpsmaxspeed, knots);
    cruisetotaldistance += qIsFinite(leg) ? leg : 0;
    if (!tick_.isActive() && activity_.isactive)
        tick_.start(tickPeriod, [this] { cruiseGetDate(); });
}

void Cruise::resetCruise()
{
    cruiseSpeeds = {};
    gpsmaxspeed = cruisetotaldistance = cruisetotaltime = 0;
}

void Cruise::resumeClock()
{
    if (!tick_.isActive())
        cruiseGetDate();
}

void Cruise::cruiseGetDate()
{
    if (!isTracking() || !activity_.isactive) {
        forgetLastTick();
        return;
    }
    // Not the wall clock, which a time server or the user may move.
    const Millis now = clock_.sinceLaunch();
    // The first tick after a pause has no predecessor and adds nothing. Later gaps are rounded to
    // whole seconds: 1.2 s adds 1, 1.6 s adds 2.
    if (const auto previous = std::exchange(lastTick_, now))
        cruisetotaltime += double(std::chrono::round<std::chrono::seconds>(now - *previous).count());
    tick_.start(tickPeriod, [this] { cruiseGetDate(); });
}

} // namespace pelorin
