#pragma once

/// Distances, directions and angles. Angles are in degrees, and directions clockwise from north.

#include "format/LatLon.h"
#include "format/Units.h"

#include <QString>

#include <numbers>
#include <span>

namespace pelorin {

inline constexpr double PI_OVER_180 = std::numbers::pi / 180;

constexpr double degtorad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double radtodeg(double radians)
{
    return radians * 180 / std::numbers::pi;
}

/// The distance on the WGS-84 ellipsoid by Vincenty's inverse formula, to three decimals.
/// NaN for nearly antipodal points, on which the formula does not converge, for a longitude difference of
/// a full turn, and in statute miles, which it does not measure; 0 for one place, in any unit.
double getDistance(LatLon from, LatLon to, LengthUnit unit = LengthUnit::Kilometres);
/// The distance on a sphere in statute miles, to two decimals.
double getDistanceFast(LatLon from, LatLon to);
/// Where a great circle leads, on a sphere. The longitude is not wrapped.
LatLon getLatLonFromDistance(LatLon start, double bearing, double nauticalMiles);

/// The direction, 0 to 359, in which \a target lies from \a origin: the initial bearing of the great
/// circle, cut toward east to a whole degree. 90 when there is none.
int getAngleFromLatLon(LatLon target, LatLon origin);
/// The course from \a from to \a to along the rhumb line, which crosses every meridian at the same
/// angle, in [0, 360). Over a short leg it is the initial bearing, and a leg along a parallel or a
/// meridian lies exactly on a point of the compass. Across the antimeridian it takes the short way.
double rhumbBearing(LatLon from, LatLon to);
/// The angle from the x axis of the line from the first point to the second, in (-180, 180].
double getAngle(double x1, double y1, double x2, double y2);
/// The angle of a point from the x axis, 0 to 359.
int getAngleFromOrigin(double y, double x);
/// The mean of directions, 0 to 360: that of 350 and 30 is 10.
double circularMean(std::span<const double> directions);

/// Wraps into [-180, 180]. NaN for a longitude that is not finite.
double adjustLon(double lon);
double normalizeAngle360(double angle);
double normalizeAngle180(double angle);
double normalizeAngle90(double angle);

/// One of the sixteen compass points; empty for NaN.
QString degreesToDirection(double degrees);
/// The bounds are included, and may come in either order. NaN counts as between.
bool checkBetween(double bound1, double value, double bound2);

} // namespace pelorin
