/*
 * Works out the sun's elevation for a moment and a place, and counts as dark what lies below -5
 * degrees. The moment becomes days since noon UTC on 1 January 2000, which fix the sun's
 * direction; the UTC time of day then adds the Earth's rotation.
 */
#include "format/Sun.h"

#include "format/Geodesy.h"

#include <cmath>

namespace pelorin {

namespace {

constexpr double msecsPerHour = 3'600'000;

double daysSinceJ2000(const QDateTime &moment)
{
    const QDateTime j2000({2000, 1, 1}, {12, 0}, Qt::UTC);
    return static_cast<double>(j2000.msecsTo(moment)) / (24 * msecsPerHour);
}

/// In radians.
double eclipticLongitude(double days)
{
    const double meanLongitude = 280.46 + 0.9856474 * days;
    const double anomaly = degtorad(357.528 + 0.9856003 * days);
    return degtorad(meanLongitude + 1.915 * std::sin(anomaly) + 0.02 * std::sin(2 * anomaly));
}

} // namespace

double sunPosition(const QDateTime &moment, LatLon place)
{
    const double days = daysSinceJ2000(moment);
    const double longitude = eclipticLongitude(days);
    const double obliquity = degtorad(23.439 - 0.0000004 * days);
    // atan2 keeps the quadrant, which the arctangent of the plain quotient would lose.
    const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude));
    const double declination = std::asin(std::sin(obliquity) * std::sin(longitude));

    // Must be UTC, because the sidereal time below is Greenwich's; the place's longitude is added
    // afterwards.
    const double hour = moment.toUTC().time().msecsSinceStartOfDay() / msecsPerHour;
    // May exceed 24 hours, which is harmless because only the cosine of the resulting angle is
    // used.
    const double greenwichSiderealHours = 6.697375 + 0.0657098242 * days + hour;
    const double hourAngle = degtorad(greenwichSiderealHours * 15 + place.lon) - rightAscension;
    const double lat = degtorad(place.lat);
    return radtodeg(std::asin(std::sin(declination) * std::sin(lat)
                              + std::cos(declination) * std::cos(lat) * std::cos(hourAngle)));
}

bool isDay(const QDateTime &now, std::optional<LatLon> place)
{
    constexpr double duskElevation = -5;
    const bool isDark = place && sunPosition(now, *place) < duskElevation;
    return !isDark;
}

} // namespace pelorin
