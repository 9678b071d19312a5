/*
 * Averages the speeds and courses of a track and projects positions ahead of it. The mean course
 * is built from the bearings between successive distinct points, of which one at each extreme is
 * dropped before a circular mean is taken.
 */
#include "format/Cruise.h"

#include "format/Geodesy.h"
#include "format/Numbers.h"

#include <algorithm>
#include <vector>

namespace pelorin {

namespace {

std::vector<double> legBearings(std::span<const LatLon> points)
{
    std::vector<double> bearings;
    for (size_t i = 1; i < points.size(); ++i) {
        // Two equal points have no direction between them, so a repeated point adds no leg.
        if (points[i] != points[i - 1])
            bearings.push_back(getAngleFromLatLon(points[i], points[i - 1]));
    }
    return bearings;
}

} // namespace

double findAverageSpeed(std::span<const double> knots)
{
    return roundToDecimal(getAverage(knots), 1);
}

LatLon getLatLonFromDistance2(LatLon start, double bearing, double nauticalMiles)
{
    return getLatLonFromDistance(start, bearing, nauticalMiles);
}

LatLon getLatLonFromSpeed(LatLon start, double bearing, double knots, std::chrono::duration<double> time)
{
    // Dividing one duration by another leaves a plain number: 12 knots for 30 minutes make 6
    // nautical miles.
    return getLatLonFromDistance2(start, bearing, knots * time / std::chrono::hours(1));
}

std::optional<double> computeAverageAngleFromPoints(std::span<const LatLon> points)
{
    constexpr double driftMetres = 15;
    std::vector<double> bearings = legBearings(points);
    // The count is tested first: three bearings need at least four points, so front() and back()
    // are not reached on an empty span.
    if (bearings.size() < 3 || getDistance(points.front(), points.back(), LengthUnit::Metres) <= driftMetres)
        return std::nullopt;
    // At the minimum of three, say 80, 90 and 130, only 90 is left to average.
    bearings.erase(std::ranges::max_element(bearings));
    bearings.erase(std::ranges::min_element(bearings));
    return circularMean(bearings);
}

} // namespace pelorin
