/*
 * Measures distances, finds directions and wraps angles, on three models of the earth.
 * getDistance() works on the ellipsoid: arcBetween() iterates to an arc on an auxiliary sphere,
 * and lengthOf() turns that arc into a length in the unit of the axes it is given.
 * getDistanceFast(), getLatLonFromDistance() and getAngleFromLatLon() use a plain sphere, and
 * rhumbBearing() the Mercator projection. The functions keep no state between calls, and take and
 * return degrees while computing in radians.
 */
#include "format/Geodesy.h"

#include "format/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace pelorin {

namespace {

constexpr double flattening = 1 / 298.257223563;
constexpr double equatorialRadiusKm = 6378.137;

constexpr double square(double x)
{
    return x * x;
}

struct Axes {
    double major;
    double minor;

    constexpr Axes operator*(double factor) const { return {major * factor, minor * factor}; }
};

constexpr Axes axesIn(LengthUnit unit)
{
    constexpr Axes kilometres{equatorialRadiusKm, 6356.7523142};
    constexpr Axes metres{6378137, 6356752.3142};
    switch (unit) {
    case LengthUnit::Kilometres:
        return kilometres;
    case LengthUnit::NauticalMiles:
        return kilometres * nauticalMilesPerKm;
    // NaN axes make the whole length NaN, so this unit needs no check of its own in getDistance().
    case LengthUnit::Miles:
        // Distances are measured in kilometres, nautical miles, metres or feet only.
        return {notANumber, notANumber};
    case LengthUnit::Metres:
        return metres;
    case LengthUnit::Feet:
        return metres * feetPerMetre;
    }
    Q_UNREACHABLE();
}

/// A geodesic's image on the auxiliary sphere, in Vincenty's notation.
struct Arc {
    double sigma = 0;
    double sinSigma = 0;
    double cosSigma = 1;
    double cosSqAlpha = 0;
    double cos2SigmaM = 0;
};

// Moves a latitude from the ellipsoid to the auxiliary sphere, slightly toward the equator: 45
// degrees become about 44.904.
double reducedLatitude(double lat)
{
    return std::atan((1 - flattening) * std::tan(lat * PI_OVER_180));
}

std::optional<Arc> arcBetween(LatLon from, LatLon to)
{
    constexpr int maxIterations = 19;
    constexpr double tolerance = 1e-12;
    const double u1 = reducedLatitude(from.lat), sinU1 = std::sin(u1), cosU1 = std::cos(u1);
    const double u2 = reducedLatitude(to.lat), sinU2 = std::sin(u2), cosU2 = std::cos(u2);
    // The difference is not wrapped. The sphere sees it only through sine and cosine, so 179 to
    // -179, which is -358 degrees, acts as 2.
    const double lonDifference = (to.lon - from.lon) * PI_OVER_180;

    // The iteration starts from a previous value of a full turn, so a difference of a full turn (or any
    // that is not a number) counts as never converging.
    if (!(std::abs(lonDifference - 2 * std::numbers::pi) > tolerance))
        return std::nullopt;
    double lambda = lonDifference;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double sinSigma = std::hypot(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda);
        // Both points coincide. Leaving here also avoids the division by sinSigma below.
        if (sinSigma == 0)
            return Arc{};
        const double cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        const double sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        const double cosSqAlpha = 1 - square(sinAlpha);
        const bool isAlongEquator = cosSqAlpha == 0;
        // On the equator both the product of the sines and cosSqAlpha are 0, and 0 / 0 would
        // spread NaN through the rest of the iteration.
        const double cos2SigmaM = isAlongEquator ? 0 : cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha;
        const double c = flattening / 16 * cosSqAlpha * (4 + flattening * (4 - 3 * cosSqAlpha));
        const double series =
            sigma + c * sinSigma * (cos2SigmaM + c * cosSigma * (2 * square(cos2SigmaM) - 1));
        // Each round corrects the longitude difference on the sphere for the flattening, starting
        // again from the true difference and not from the last lambda.
        const double next = lonDifference + (1 - c) * flattening * sinAlpha * series;
        if (std::abs(next - lambda) <= tolerance)
            return Arc{sigma, sinSigma, cosSigma, cosSqAlpha, cos2SigmaM};
        lambda = next;
    }
    // Nearly antipodal points use up the rounds without settling; getDistance() reports that as
    // NaN.
    return std::nullopt;
}

double lengthOf(const Arc &arc, Axes axes)
{
    // A ratio of squared axes, so it has no unit. The unit of the result comes from axes.minor in
    // the return alone, which is why both axes must be in the same one.
    const double uSq = arc.cosSqAlpha * (square(axes.major) - square(axes.minor)) / square(axes.minor);
    const double a = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
    const double b = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
    const double m = arc.cos2SigmaM;
    const double inner =
        arc.cosSigma * (2 * square(m) - 1) - b / 6 * m * (4 * square(arc.sinSigma) - 3) * (4 * square(m) - 3);
    return axes.minor * a * (arc.sigma - b * arc.sinSigma * (m + b / 4 * inner));
}

/// Wraps into [-limit, limit]; an angle on either end stays there.
double wrapSymmetric(double angle, double limit)
{
    // fmod() keeps the sign and leaves less than one full turn, so a single step back is enough.
    // With a limit of 180, 190 becomes -170 and 540 becomes 180.
    const double rest = std::fmod(angle, 2 * limit);
    return std::abs(rest) > limit ? rest - std::copysign(2 * limit, rest) : rest;
}

} // namespace

double getDistance(LatLon from, LatLon to, LengthUnit unit)
{
    const std::optional<Arc> arc = arcBetween(from, to);
    if (!arc)
        return notANumber;
    // One place is at no distance, in any unit.
    return arc->sinSigma == 0 ? 0 : roundToDecimal(lengthOf(*arc, axesIn(unit)), 3);
}

double getDistanceFast(LatLon from, LatLon to)
{
    constexpr double radiusMiles = 3961;
    const auto haversine = [](double degrees) { return square(std::sin(degtorad(degrees) / 2)); };
    const double narrowing = std::cos(degtorad(from.lat)) * std::cos(degtorad(to.lat));
    // Rounding can lift the sum just above 1 for opposite points, and sqrt(1 - h) would then be
    // NaN. One degree along the equator gives 69.13.
    const double h = std::min(haversine(to.lat - from.lat) + narrowing * haversine(to.lon - from.lon), 1.0);
    return roundToDecimal(radiusMiles * 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)), 2);
}

LatLon getLatLonFromDistance(LatLon start, double bearing, double nauticalMiles)
{
    // The distance as an angle in radians at the centre of a sphere with the equatorial radius.
    const double arc = nauticalMiles / (equatorialRadiusKm * nauticalMilesPerKm);
    const double sinLat = std::sin(degtorad(start.lat)), cosLat = std::cos(degtorad(start.lat));
    const double course = degtorad(bearing);
    const double lat = std::asin(sinLat * std::cos(arc) + cosLat * std::sin(arc) * std::cos(course));
    const double eastward =
        std::atan2(std::sin(course) * std::sin(arc) * cosLat, std::cos(arc) - sinLat * std::sin(lat));
    // A course east from 179 can end above 180; adjustLon() brings such a longitude back into
    // range.
    return {radtodeg(lat), radtodeg(degtorad(start.lon) + eastward)};
}

int getAngleFromLatLon(LatLon target, LatLon origin)
{
    // The components of the great circle's direction at the origin, east and north.
    const double lat1 = degtorad(origin.lat), lat2 = degtorad(target.lat);
    const double lonDifference = degtorad(target.lon - origin.lon);
    const double east = std::sin(lonDifference) * std::cos(lat2);
    const double north =
        std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(lonDifference);
    // Measured clockwise from east and cut toward zero, so that the points of the compass stay whole.
    const int fromEast = getAngleFromOrigin(-north, east);
    // Turns the zero point from east to north. A bearing of 45.7 is -44.3 from east, cut to -44,
    // which is 316 in the range 0 to 359; 316 + 90 = 406 gives 46.
    return (fromEast + 90) % 360;
}

double rhumbBearing(LatLon from, LatLon to)
{
    // On the Mercator projection a rhumb line is straight; this is its northward stretch.
    const auto stretched = [](double lat) { return std::asinh(std::tan(degtorad(lat))); };
    // Wrapping picks the short way round: 179 to -179 is 2 degrees east, not 358 west. On equal
    // latitudes the northward part is exactly 0, so the result is exactly 90 or 270.
    const double east = degtorad(normalizeAngle180(to.lon - from.lon));
    return normalizeAngle360(radtodeg(std::atan2(east, stretched(to.lat) - stretched(from.lat))));
}

double getAngle(double x1, double y1, double x2, double y2)
{
    return radtodeg(std::atan2(y2 - y1, x2 - x1));
}

int getAngleFromOrigin(double y, double x)
{
    // The fraction is cut before 360 is added, so negative angles are cut toward zero too: -44.3
    // gives 316, not 315.
    return (toInt32(getAngle(0, 0, x, y)) + 360) % 360;
}

double circularMean(std::span<const double> directions)
{
    // Adds the directions up as unit vectors, since a plain average of 350 and 30 would be 190. An
    // empty list gives 0. Directions that cancel out, such as 0 and 180, have no mean, and the
    // result then rests on rounding.
    double east = 0, north = 0;
    for (const double direction : directions) {
        east += std::sin(degtorad(direction));
        north += std::cos(degtorad(direction));
    }
    return normalizeAngle360(radtodeg(std::atan2(east, north)));
}

double adjustLon(double lon)
{
    return normalizeAngle180(lon);
}

double normalizeAngle360(double angle)
{
    const double rest = std::fmod(angle, 360);
    // fmod() keeps the sign, so -90 stays -90 and is lifted to 270, while 360 becomes 0.
    return rest < 0 ? rest + 360 : rest;
}

double normalizeAngle180(double angle)
{
    return wrapSymmetric(angle, 180);
}

double normalizeAngle90(double angle)
{
    // Steps by half a turn, so 100 becomes -80: the same line, but the opposite direction.
    return wrapSymmetric(angle, 90);
}

QString degreesToDirection(double degrees)
{
    static const QStringList points{"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                    "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // toInt32() turns NaN into 0, which would read as "N".
    if (std::isnan(degrees))
        return {};
    // Each point covers 22.5 degrees around itself, lower end included: 11.25 is already "NNE".
    // From 348.75 on the index is 16, which % brings back to "N". Values outside 0 to 360 are
    // clamped and not wrapped, so -10 gives "N".
    return points[toInt32(roundHalfUp(std::clamp(degrees, 0.0, 360.0) / 22.5)) % points.size()];
}

bool checkBetween(double bound1, double value, double bound2)
{
    // Comparisons with NaN are false, so the negated form lets a NaN value through; value >= low
    // && value <= high would reject it.
    return !(value < std::min(bound1, bound2) || value > std::max(bound1, bound2));
}

} // namespace pelorin
