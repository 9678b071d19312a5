#pragma once

#include "format/LatLon.h"
#include "platform/Clock.h"
#include "reporting/records/GpsFix.h"

#include <QObject>

namespace pelorin {

class LocationFeed;
class OverWaterCheck;
class ReportingState;
class Reports;

/// Decides, fix by fix, whether an over-water check, a static report or a position report is due.
/// No fix, no report: nothing here runs on a timer.
class ReportSchedule : public QObject
{
public:
    struct Needs {
        const Clock &clock;
        ReportingState &state;
        const LocationFeed &feed;
        OverWaterCheck &overWater;
        Reports &reports;
    };

    explicit ReportSchedule(const Needs &needs);

private:
    struct Lap {
        Millis start{};
        /// As of the last update that passed the feed's filter.
        Millis elapsed{};
    };

    void beginFeed();
    void measureLaps();
    void addVesk(const GpsFix &fix);
    void checkWhenDue(const GpsFix &fix);
    void sendStaticWhenDue(const GpsFix &fix);
    void sendPositionWhenDue();
    void restart(Lap &lap) const { lap = {use_.clock.sinceLaunch()}; }

    Needs use_;
    Lap position_;
    Lap static_;
    Lap check_;
    std::optional<LatLon> geoPosBeforeCheck_;
    /// The newest fixes since the last position report, as many as a report condenses.
    QList<GpsFix> veskIntermediateList_;
};

} // namespace pelorin
