#pragma once

/// Day and night at the vessel's position.

#include "format/LatLon.h"

#include <QDateTime>

#include <optional>

namespace pelorin {

/// The sun's elevation above the horizon in degrees, by the low-precision formulas of the
/// Astronomical Almanac (Michalsky, 1988), which are good to about 0.01 degree.
double sunPosition(const QDateTime &moment, LatLon place = {46.5, 6.5});

/// Twilight counts as day, and so does any time at an unknown place.
bool isDay(const QDateTime &now, std::optional<LatLon> place);

} // namespace pelorin
