/*
 * Writes distances, speeds, temperatures and vessel particulars as texts in a chosen unit. A
 * function converts the value, rounds it according to its size where its kind calls for that, and
 * hands it to one helper that appends the suffix and turns NaN into an empty text. The functions
 * that take a unit pick a conversion by a switch over its enumerators. Nothing is stored between
 * calls.
 */
#include "format/UnitTexts.h"

#include "format/Numbers.h"

#include <cmath>

namespace pelorin {

namespace {

// NaN may travel through the conversions and rounding unchecked because it is caught here. Code
// that makes an integer of the value first has to test for NaN itself.
QString withUnit(double value, const QString &suffix)
{
    return std::isnan(value) ? QString() : numberToText(value) + suffix;
}

QString particular(double value, const QString &suffix)
{
    return value == 0 ? QString() : withUnit(value, suffix);
}

// One length in one unit. The helpers below take two of these, which must describe the same
// length, and choose which one to show.
struct Measure {
    double value;
    QString suffix;
};

// The larger unit is used from 1 upwards and for exactly 0, so 0 nautical miles does not turn into
// metres. A value of 0.3 NM is shown as 556 m. NaN fails both tests and ends as the empty text
// through the smaller unit.
QString distanceText(const Measure &large, const Measure &small)
{
    return large.value >= 1 || large.value == 0 ? withUnit(roundDistance(large.value), large.suffix)
                                                : withUnit(roundHalfUp(small.value), small.suffix);
}

// Unlike distanceText(), this shows 0 in the smaller unit. The suffixes come without a space,
// because the separator supplies whatever should stand between. From 10 the large value is whole:
// 1.26 gives 1.3, and 12.6 gives 13.
QString compactText(const Measure &large, const Measure &small, const QString &separator)
{
    if (large.value < 1)
        return withUnit(roundHalfUp(small.value), separator + small.suffix);
    return withUnit(roundToDecimal(large.value, large.value < 10 ? 1 : 0), separator + large.suffix);
}

double roundSpeed(double speed)
{
    return roundToDecimal(speed, speed >= 100 ? 0 : 1);
}

} // namespace

QString nauticalMilesToCustomUnit(double nauticalMiles, DistanceUnit unit)
{
    switch (unit) {
    case DistanceUnit::NauticalMiles:
        return nauticalMilesUnit(nauticalMiles);
    case DistanceUnit::Kilometres:
        return nauticalMilesToKmUnit(nauticalMiles);
    case DistanceUnit::Miles:
        return nauticalMilesToMilesUnit(nauticalMiles);
    }
    // The enumerators have all returned above, and getting here is undefined behaviour. A number
    // from outside must be checked before it is cast to the enum.
    Q_UNREACHABLE();
}

QString nauticalMilesUnit(double nauticalMiles)
{
    return distanceText({nauticalMiles, " NM"}, {nauticalMilesToKm(nauticalMiles) * 1000, " m"});
}

QString nauticalMilesToKmUnit(double nauticalMiles)
{
    // The choice between the units is made after conversion: 0.6 NM is 1.11 km here, while
    // nauticalMilesUnit() shows it as 1111 m.
    const double km = nauticalMilesToKm(nauticalMiles);
    return distanceText({km, " km"}, {km * 1000, " m"});
}

QString nauticalMilesToMilesUnit(double nauticalMiles)
{
    const double miles = nauticalMilesToMiles(nauticalMiles);
    return distanceText({miles, " mi."}, {miles * feetPerMile, " ft."});
}

double nauticalMilesToCustomUnitNum(double nauticalMiles, DistanceUnit unit)
{
    switch (unit) {
    case DistanceUnit::NauticalMiles:
        return nauticalMilesUnitNum(nauticalMiles);
    case DistanceUnit::Kilometres:
        return nauticalMilesToKmUnitNum(nauticalMiles);
    case DistanceUnit::Miles:
        return nauticalMilesToMilesUnitNum(nauticalMiles);
    }
    Q_UNREACHABLE();
}

double nauticalMilesUnitNum(double nauticalMiles)
{
    return std::isnan(nauticalMiles) ? 0 : roundDistance(nauticalMiles);
}

double nauticalMilesToKmUnitNum(double nauticalMiles)
{
    // The called function only replaces NaN by 0 and rounds, so it serves a value that is already
    // in kilometres.
    return nauticalMilesUnitNum(nauticalMilesToKm(nauticalMiles));
}

double nauticalMilesToMilesUnitNum(double nauticalMiles)
{
    return nauticalMilesUnitNum(nauticalMilesToMiles(nauticalMiles));
}

double roundDistance(double distance)
{
    if (distance >= 100)
        return roundHalfUp(distance);
    // The number of decimals follows from the unrounded value: 12.34 gives 12.3 and 1.234 gives
    // 1.23.
    return roundToDecimal(distance, distance >= 10 ? 1 : 2);
}

QString fixDistance(double distance, LengthUnit unit, const QString &separator)
{
    switch (unit) {
    case LengthUnit::NauticalMiles:
        return compactText({distance, "nm"}, {distance * (kmPerNauticalMile * 1000), "m"}, separator);
    case LengthUnit::Miles:
        return compactText({distance, "miles"}, {distance * feetPerMile, "ft"}, separator);
    case LengthUnit::Kilometres:
        return compactText({distance, "km"}, {distance * 1000, "m"}, separator);
    case LengthUnit::Metres:
        // Here the input is already the smaller unit, so the larger is derived by division: 1500
        // gives 1.5km, while 556 stays 556m.
        return compactText({distance / 1000, "km"}, {distance, "m"}, separator);
    case LengthUnit::Feet:
        return {};
    }
    Q_UNREACHABLE();
}

QString fixMeters(double metres)
{
    // Exactly 1000 stays in metres, and no decimals are removed here.
    return metres > 1000 ? withUnit(metres / 1000, " km") : withUnit(metres, " m");
}

QString fixFeet(double feet)
{
    // A full mile already switches the unit, and miles are whole: 8000 ft is about 1.52 miles and
    // gives 2.
    return feet >= feetPerMile ? withUnit(roundHalfUp(feet / feetPerMile), " mi.") : withUnit(feet, " ft");
}

QString knotsToCustomUnit(double knots, SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::Knots:
        // Knots keep one decimal even from 100, where roundSpeed() makes the other speeds whole.
        return withUnit(roundToDecimal(knots, 1), " kn");
    case SpeedUnit::Kmph:
        return knotsToKmphUnit(knots);
    case SpeedUnit::Mph:
        return knotsToMphUnit(knots);
    }
    Q_UNREACHABLE();
}

QString knotsToMphUnit(double knots)
{
    return withUnit(roundSpeed(knotsToMph0(knots)), " mph");
}

QString knotsToKmphUnit(double knots)
{
    // Rounding looks at the converted speed: 60 knots are 111.12 km/h and become 111, though the
    // knots are below 100.
    return withUnit(roundSpeed(knotsToKmph0(knots)), " km/h");
}

QString knotsToMpsUnit(double knots)
{
    return withUnit(roundSpeed(knotsToMps0(knots)), " m/s");
}

QString knotsToCustomNoUnit(double knots, SpeedUnit unit)
{
    // Relies on the space that starts each suffix, and on none within the number: "9.7 km/h" gives
    // "9.7". The empty text for NaN stays empty.
    return knotsToCustomUnit(knots, unit).section(' ', 0, 0);
}

QString knotsToMphNoUnit(double knots)
{
    return knotsToCustomNoUnit(knots, SpeedUnit::Mph);
}

QString knotsToKmphNoUnit(double knots)
{
    return knotsToCustomNoUnit(knots, SpeedUnit::Kmph);
}

QString getSpeedUnit(SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::Knots:
        return "KN";
    case SpeedUnit::Kmph:
        return "KM/H";
    case SpeedUnit::Mph:
        return "MPH";
    }
    Q_UNREACHABLE();
}

QString knotsWindToCustomUnit(double knots, WindUnit unit)
{
    switch (unit) {
    case WindUnit::Knots:
        // Wind in knots is written as given, while the other speed units are rounded.
        return withUnit(knots, " kn");
    case WindUnit::Kmph:
        return knotsToKmphUnit(knots);
    case WindUnit::Mph:
        return knotsToMphUnit(knots);
    case WindUnit::Mps:
        return knotsToMpsUnit(knots);
    case WindUnit::Beauforts:
        return knotsToBeaufortsUnit(knots);
    }
    Q_UNREACHABLE();
}

QString knotsWindToCustomUnitShort(double knots, WindUnit unit)
{
    return unit == WindUnit::Beauforts ? knotsToBeaufortsUnitShort(knots)
                                       : knotsWindToCustomUnit(knots, unit);
}

QString knotsToBeaufortsUnit(double knots)
{
    // NaN has to be caught before the conversion, which returns an integer: it fails every
    // comparison there and would come out as force 12.
    return std::isnan(knots) ? QString() : withUnit(knotsToBeauforts(knots), " beaufort");
}

QString knotsToBeaufortsUnitShort(double knots)
{
    return std::isnan(knots) ? QString() : withUnit(knotsToBeauforts(knots), " Bf");
}

QString celciusToCustomUnit(double celsius, TemperatureUnit unit)
{
    // Celsius is written unrounded, whereas Fahrenheit becomes whole: 21.5 degrees are 70.7 and
    // give 71.
    return unit == TemperatureUnit::Fahrenheit ? celciusToFahrenheitUnit(celsius) : withUnit(celsius, "°C");
}

QString celciusToFahrenheitUnit(double celsius)
{
    return withUnit(roundHalfUp(celciusToFahrenheit(celsius)), "°F");
}

QString metersToCustomUnit(double metres, DistanceUnit unit)
{
    const QString metric = particular(metres, " m");
    // The metric text doubles as the test for an unknown value. Without it NaN would become 0
    // feet, because metersToFeet() returns an integer. A length of 100 m gives 328 ft.
    return unit == DistanceUnit::Miles && !metric.isEmpty() ? withUnit(metersToFeet(metres), " ft") : metric;
}

QString addTonnes(double value)
{
    return particular(value, " t");
}

QString addSquareMeters(double value)
{
    return particular(value, " m²");
}

QString addCubicMeters(double value)
{
    return particular(value, " m³");
}

QString addMilimeters(double value)
{
    return particular(value, " mm");
}

QString addBbl(double value)
{
    return particular(value, " bbl");
}

} // namespace pelorin
