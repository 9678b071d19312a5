#pragma once

/// The units that the user can choose, and the plain conversions between them.
///
/// Inside the app distances are nautical miles, speeds knots and temperatures degrees Celsius.

#include <optional>

namespace pelorin {

enum class DistanceUnit { NauticalMiles, Kilometres, Miles };
enum class SpeedUnit { Knots, Kmph, Mph };
enum class WindUnit { Knots, Kmph, Mph, Mps, Beauforts };
enum class TemperatureUnit { Celsius, Fahrenheit };
/// Decimal degrees; degrees, minutes and seconds; degrees and decimal minutes.
enum class LatLonRep { Decimal, DMS, DMD };
enum class TimeRep {
    Default, ///< Each screen chooses.
    UTC,
    LT,  ///< The local time of the place.
    MT,  ///< The device's own time.
    DIF, ///< Relative to now.
};

/// Everything that the user can choose about how values are written.
struct Units {
    DistanceUnit unitDistance = DistanceUnit::NauticalMiles;
    SpeedUnit unitSpeed = SpeedUnit::Knots;
    WindUnit unitWind = WindUnit::Knots;
    TemperatureUnit unitTemperature = TemperatureUnit::Celsius;
    TimeRep timerep = TimeRep::Default;
    LatLonRep latlonrep = LatLonRep::Decimal;

    bool operator==(const Units &) const = default;
};

/// What a length is measured in, as opposed to how the user likes to see it.
enum class LengthUnit { Kilometres, NauticalMiles, Miles, Metres, Feet };

inline constexpr double milesPerNauticalMile = 1.15077945;
inline constexpr double kmPerNauticalMile = 1.852;
inline constexpr double nauticalMilesPerKm = 0.539956803;
inline constexpr double milesPerKm = 0.621371192;
inline constexpr double feetPerMetre = 3.2808399;
inline constexpr double feetPerMile = 5280;

double nauticalMilesToMiles(double nauticalMiles);
double nauticalMilesToKm(double nauticalMiles);
/// Whole feet; 0 for NaN.
int metersToFeet(double metres);
double celciusToFahrenheit(double celsius);

double knotsToMph0(double knots);
double knotsToKmph0(double knots);
/// With the shorter factor that the speed texts use.
double knotsToMps0(double knots);
double knotsToMps(double knots);
double mpsToKnots(double mps);

/// Unrounded without \a decimals.
double knotsToKmph(double knots, std::optional<int> decimals = {});
double knotsToMph(double knots, std::optional<int> decimals = {});
double kmphToKnots(double kmph, std::optional<int> decimals = {});
double kmphToMph(double kmph, std::optional<int> decimals = {});
double mphToKmph(double mph, std::optional<int> decimals = {});
double mphToKnots(double mph, std::optional<int> decimals = {});

/// 0 to 12.
int knotsToBeauforts(double knots);
/// The class of a wind marker, 1 to 17.
int knotsToMarker(double knots);
/// The class of a temperature marker, 1 to 11.
int tempToMarker(double celsius);

} // namespace pelorin
