/*
 * Reads, writes and normalises positions in degrees.
 */
#include "gravlo/geo/Location.h"

#include "gravlo/util/NumberList.h"

#include <algorithm>
#include <cmath>

namespace gravlo {
namespace {

double wrapped(double lon)
{
    constexpr double turn = Location::MAX_LON - Location::MIN_LON;
    // The remainder keeps the sign of the longitude and lies within one turn, so one correction is
    // enough: 190 becomes -170 and -190 becomes 170. 180 and -180 both stay as they are, and so
    // remain unequal.
    const double rest = std::fmod(lon, turn);
    if (rest > Location::MAX_LON)
        return rest - turn;
    return rest < Location::MIN_LON ? rest + turn : rest;
}

} // namespace

Location Location::fromString(const QString &text, bool lonLat)
{
    // Both entries are read by index, so the list must hold two numbers even for bad text.
    const QList<double> numbers = readNumbers(text, 2);
    return lonLat ? Location{numbers[1], numbers[0]} : Location{numbers[0], numbers[1]};
}

bool Location::isFinite() const
{
    return std::isfinite(lat) && std::isfinite(lon);
}

Location Location::normalize() const
{
    return {std::clamp(lat, MIN_LAT, MAX_LAT), wrapped(lon)};
}

QString Location::toString(int decimals) const
{
    return QString::number(lat, 'f', decimals) + u',' + QString::number(lon, 'f', decimals);
}

} // namespace gravlo
