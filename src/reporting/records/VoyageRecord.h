#pragma once

#include "reporting/records/GpsFix.h"

#include <optional>

namespace pelorin {

/// One position report as kept in its voyage: the newest fix, with the mean course (which may be 360) and
/// speed of the fixes that the report condensed, and the leg from the point before.
struct VoyagePoint : GpsFix {
    /// Nautical miles; 0 for the first point.
    double distance = 0;
    /// Seconds; 0 for the first point.
    int duration = 0;

    bool operator==(const VoyagePoint &) const = default;
};

/// One recorded voyage. Its points stay in the storage until MyVoyages::positions() reads them.
struct VoyageRecord {
    QString vname;
    /// These three are the vessel's at the start.
    QString sname;
    QString shipid;
    QString mmsi;
    /// Nautical miles.
    double distance = 0;
    /// Seconds.
    double duration = 0;
    /// Knots.
    double sumspeed = 0;
    double maxspeed = 0;
    int pointCount = 0;
    std::optional<VoyagePoint> lastPoint;

    double avgspeed() const { return pointCount > 0 ? sumspeed / pointCount : 0; }

    bool operator==(const VoyageRecord &) const = default;
};

} // namespace pelorin
