/*
 * Converts speeds, lengths and temperatures by fixed factors, and sorts wind and temperature into
 * numbered classes. A knot is one nautical mile per hour, so the distance conversions serve for
 * speeds too. Each direction has its own rounded factor, so converting there and back is close but
 * not exact.
 */
#include "format/Units.h"

#include "format/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelorin {

namespace {

// Tests whether a number of decimals was given, not its value, so 0 rounds to a whole number.
double rounded(double value, std::optional<int> decimals)
{
    return decimals ? roundToDecimal(value, *decimals) : value;
}

/// Class 1 reaches up to \a firstBound, and each further one a \a step higher.
int markerClass(double value, double firstBound, double step, int lastClass)
{
    // With a first bound of 2 and a step of 5, the value 7 gives class 2 and 7.1 gives class 3.
    const double unbounded = 1 + std::ceil((value - firstBound) / step);
    // The comparison comes before the conversion to an integer, so huge values and NaN end in the
    // last class. Values far below the first bound are raised to class 1.
    return unbounded < lastClass ? toInt32(std::max(unbounded, 1.0)) : lastClass;
}

} // namespace

double nauticalMilesToMiles(double nauticalMiles)
{
    return nauticalMiles * milesPerNauticalMile;
}

double nauticalMilesToKm(double nauticalMiles)
{
    return nauticalMiles * kmPerNauticalMile;
}

int metersToFeet(double metres)
{
    return toInt32(metres * feetPerMetre);
}

double celciusToFahrenheit(double celsius)
{
    return celsius * 1.8 + 32;
}

double knotsToMph0(double knots)
{
    return nauticalMilesToMiles(knots);
}

double knotsToKmph0(double knots)
{
    return nauticalMilesToKm(knots);
}

double knotsToMps0(double knots)
{
    return knots * 0.514444444;
}

double knotsToMps(double knots)
{
    return knots * 0.51444444444;
}

double mpsToKnots(double mps)
{
    return mps * 1.943844492;
}

double knotsToKmph(double knots, std::optional<int> decimals)
{
    return rounded(knotsToKmph0(knots), decimals);
}

double knotsToMph(double knots, std::optional<int> decimals)
{
    return rounded(knotsToMph0(knots), decimals);
}

double kmphToKnots(double kmph, std::optional<int> decimals)
{
    return rounded(kmph * nauticalMilesPerKm, decimals);
}

double kmphToMph(double kmph, std::optional<int> decimals)
{
    return rounded(kmph * milesPerKm, decimals);
}

double mphToKmph(double mph, std::optional<int> decimals)
{
    return rounded(mph * 1.609344, decimals);
}

double mphToKnots(double mph, std::optional<int> decimals)
{
    return rounded(mph * 0.868976242, decimals);
}

int knotsToBeauforts(double knots)
{
    static constexpr std::array upperBounds{3, 6, 10, 16, 21, 27, 33, 40, 47, 55, 63};
    if (knots < 1)
        return 0;
    // Bounds are inclusive and fractions count: 3 knots are force 1 and 3.5 are force 2. Above 63
    // no bound is found, and the end position 11 gives force 12.
    const auto bound = std::ranges::find_if(upperBounds, [knots](int upper) { return knots <= upper; });
    return 1 + static_cast<int>(bound - upperBounds.begin());
}

int knotsToMarker(double knots)
{
    return markerClass(knots, 2, 5, 17);
}

int tempToMarker(double celsius)
{
    return markerClass(celsius, 3, 3, 11);
}

} // namespace pelorin
