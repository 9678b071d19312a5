#pragma once

/// Lengths on a map: the scale bar, and distances in pixels.

#include "format/LatLon.h"
#include "format/Units.h"

#include <optional>

namespace pelorin {

/// The lower edge of a map on screen.
struct MapEdge {
    LatLon southWest;
    LatLon southEast;
    double widthPixels = 0;
};

/// The length of one pixel; 1 without a map.
double pixelsToDistanceRatio(LengthUnit unit, const std::optional<MapEdge> &map);
double metersToPixels(double metres, const std::optional<MapEdge> &map);
double milesToPixels(double nauticalMiles, const std::optional<MapEdge> &map);

/// The length that the scale bar stands for; NaN at a zoom level that has none.
double getScaleMeters(int zoom, double buttonsScale);
/// In nautical miles.
double getScaleMiles(int zoom, double buttonsScale);
double getScaleFeet(int zoom, double buttonsScale);

} // namespace pelorin
