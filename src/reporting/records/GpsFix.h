#pragma once

#include <QDateTime>

namespace pelorin {

/// One accepted location update, as kept for reporting.
struct GpsFix {
    /// Degrees.
    double lat = 0;
    double lon = 0;
    /// Horizontal, in metres.
    int accuracy = 0;
    /// The course, in degrees clockwise from north.
    int rotation = 0;
    /// The device's clock when the update was handled.
    QDateTime time;
    /// The same instant, as "YYYY-MM-DD hh:mm:ss".
    QString timeUTC;
    /// Metres a second; 0 when unknown.
    double speedmps = 0;
    /// Knots, with one decimal; 0 when unknown.
    double speed = 0;
    /// Metres; 0 when unknown.
    double elevation = 0;
    /// False while no move since the feed started has given the course, which is then 0.
    bool isCourseMeasured = true;
    /// False where the update gave no speed, or a negative one.
    bool isSpeedMeasured = true;

    bool operator==(const GpsFix &) const = default;
};

} // namespace pelorin
