#pragma once

/// Latitudes and longitudes as people write them.

#include "format/Units.h"

#include <QString>

namespace pelorin {

/// 37° 50' 51.89" N. Seconds that round up to 60 stay in their place.
QString decimalToDMS(double degrees, QChar hemisphere);
QString decimalLatToDMS(double lat);
QString decimalLonToDMS(double lon);

/// 37°50.864'N. The minutes are cut, not rounded.
QString decimalToDMD(double degrees, QChar hemisphere);
QString decimalLatToDMD(double lat);
QString decimalLonToDMD(double lon);

/// Empty for NaN.
QString latToCustomUnit(double lat, LatLonRep latlonrep);
QString lonToCustomUnit(double lon, LatLonRep latlonrep);

/// Reads "-12.5" (the point is required) or "37 50 51.89 S". NaN for anything else.
double parseDeg(const QString &text);

} // namespace pelorin
