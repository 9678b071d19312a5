#pragma once

/// A representative point of each country, in degrees; 0 for a code that has none. Codes are compared
/// exactly.

#include <QString>

namespace pelorin {

double getCountryLat(const QString &code);
double getCountryLon(const QString &code);

} // namespace pelorin
