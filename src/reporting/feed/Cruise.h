#pragma once

#include "format/Units.h"
#include "platform/Clock.h"
#include "reporting/records/CruiseSpeeds.h"

namespace pelorin {

class Activity;
class OptionStore;

enum class CompassType { Full, Minimal, None };
enum class CruiseExtra { Speed, Distance, Time };

/// As it is stored.
QString nameOf(CruiseExtra extra);

/// The running totals of all cruising, the clock that counts its time, and how they are to be shown.
class Cruise
{
public:
    Cruise(Clock &clock, OptionStore &store, const Activity &activity);

    /// Cruise tracking wants the location feed.
    bool isautotracking = false;
    /// Cruise tracking is locked on the own position.
    bool isautolock = false;
    bool isTracking() const { return isautotracking && isautolock; }
    void doAutoLockNew() { isautolock = !isautolock; }

    /// Knots, nautical miles and seconds.
    double gpsmaxspeed = 0;
    CruiseSpeeds cruiseSpeeds;
    double cruisetotaldistance = 0;
    double cruisetotaltime = 0;

    std::optional<CompassType> compassType;
    SpeedUnit cruiseUnit = SpeedUnit::Knots;
    CruiseExtra cruiseExtra = CruiseExtra::Speed;
    void setCompass(CompassType type) { compassType = type; }
    void setCruiseUnit(SpeedUnit unit) { cruiseUnit = unit; }
    void setCruiseExtra(CruiseExtra extra) { cruiseExtra = extra; }
    void toggleCruiseExtra();

    /// Adds a location update to the totals. A \a leg that is not finite counts as 0.
    void record(double knots, double leg);
    void resetCruise();
    /// The time until the clock's next tick is not counted.
    void forgetLastTick() { lastTick_.reset(); }
    /// Starts the clock again, as on coming to the front. It counts only time in the foreground.
    void resumeClock();

private:
    void cruiseGetDate();

    Clock &clock_;
    const Activity &activity_;
    Timer tick_;
    std::optional<Millis> lastTick_;
};

} // namespace pelorin
