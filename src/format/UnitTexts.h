#pragma once

/// Measures as texts in the user's units, with fewer decimals as they grow.
///
/// NaN gives the empty text, and 0 from the functions that end in "Num".

#include "format/Units.h"

#include <QString>

namespace pelorin {

/// "12.3 NM"; below one unit, whole metres or feet.
QString nauticalMilesToCustomUnit(double nauticalMiles, DistanceUnit unit);
QString nauticalMilesUnit(double nauticalMiles);
QString nauticalMilesToKmUnit(double nauticalMiles);
QString nauticalMilesToMilesUnit(double nauticalMiles);

/// The numbers of those texts, which stay in their unit however small they are.
double nauticalMilesToCustomUnitNum(double nauticalMiles, DistanceUnit unit);
double nauticalMilesUnitNum(double nauticalMiles);
double nauticalMilesToKmUnitNum(double nauticalMiles);
double nauticalMilesToMilesUnitNum(double nauticalMiles);
/// Whole from 100, one decimal from 10, else two.
double roundDistance(double distance);

/// A compact text for a \a distance that is measured in \a unit: "556m", "1.3nm". Empty for feet.
QString fixDistance(double distance, LengthUnit unit = LengthUnit::NauticalMiles,
                    const QString &separator = {});
QString fixMeters(double metres);
QString fixFeet(double feet);

/// "5.3 kn", "9.7 km/h".
QString knotsToCustomUnit(double knots, SpeedUnit unit);
QString knotsToMphUnit(double knots);
QString knotsToKmphUnit(double knots);
QString knotsToMpsUnit(double knots);
QString knotsToCustomNoUnit(double knots, SpeedUnit unit);
QString knotsToMphNoUnit(double knots);
QString knotsToKmphNoUnit(double knots);
/// The label of a dial: "KN", "KM/H" or "MPH".
QString getSpeedUnit(SpeedUnit unit);

QString knotsWindToCustomUnit(double knots, WindUnit unit);
QString knotsWindToCustomUnitShort(double knots, WindUnit unit);
QString knotsToBeaufortsUnit(double knots);
QString knotsToBeaufortsUnitShort(double knots);

QString celciusToCustomUnit(double celsius, TemperatureUnit unit);
QString celciusToFahrenheitUnit(double celsius);

/// A vessel's particulars, where 0 means unknown and gives the empty text too.
QString metersToCustomUnit(double metres, DistanceUnit unit);
QString addTonnes(double value);
QString addSquareMeters(double value);
QString addCubicMeters(double value);
QString addMilimeters(double value);
QString addBbl(double value);

} // namespace pelorin
