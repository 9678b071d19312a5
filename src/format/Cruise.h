#pragma once

/// Means and dead reckoning over a stretch of a cruise.

#include "format/LatLon.h"

#include <chrono>
#include <optional>
#include <span>

namespace pelorin {

/// The mean to one decimal; 0 for no speeds.
double findAverageSpeed(std::span<const double> knots);

/// The same great circle as getLatLonFromDistance().
LatLon getLatLonFromDistance2(LatLon start, double bearing, double nauticalMiles);
/// Where a vessel will be after holding \a bearing and \a knots for \a time.
LatLon getLatLonFromSpeed(LatLon start, double bearing, double knots, std::chrono::duration<double> time);

/// The mean course along \a points, without its largest and its smallest leg bearing.
/// None for a track that ends within 15 m of its start, or that has fewer than three legs.
std::optional<double> computeAverageAngleFromPoints(std::span<const LatLon> points);

} // namespace pelorin
