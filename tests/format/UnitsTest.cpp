/*
 * Checks how distances, speeds and temperatures are converted, worded and sorted into classes, and
 * how long a map's scale bar is. Decimals and even the unit depend on the size of the value, so
 * the tables compare finished texts.
 */
#include "format/MapScale.h"
#include "format/Numbers.h"
#include "format/UnitTexts.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

TEST(Units, DistancesLoseDecimalsAsTheyGrow)
{
    using enum DistanceUnit;
    // Decimals fall from two to one at 10 and to none at 100, counted after conversion: 12.345
    // nautical miles are 22.86 km, shown as 22.9. Short distances change to metres or feet, but
    // zero keeps its unit.
    const std::tuple<double, DistanceUnit, QString> cases[]{
        {0, NauticalMiles, "0 NM"},      {0.5, NauticalMiles, "926 m"},
        {-0.2, NauticalMiles, "-370 m"}, {1.234, NauticalMiles, "1.23 NM"},
        {9.999, NauticalMiles, "10 NM"}, {123.4, NauticalMiles, "123 NM"},
        {0.5, Kilometres, "926 m"},      {12.345, Kilometres, "22.9 km"},
        {0.5, Miles, "3038 ft."},        {1, Miles, "1.15 mi."},
        {notANumber, Miles, ""},
    };
    for (const auto &[distance, unit, text] : cases)
        EXPECT_EQ(nauticalMilesToCustomUnit(distance, unit), text);
    EXPECT_EQ(nauticalMilesToCustomUnitNum(0.5, Kilometres), 0.93);
    // 10 metres are 32.8 feet, and the fraction is cut.
    EXPECT_EQ(metersToCustomUnit(10, Miles), "32 ft");
    EXPECT_EQ(metersToCustomUnit(0, Miles), "");
}

TEST(Units, CompactDistancesChangeUnitWithTheirSize)
{
    using enum LengthUnit;
    // Here the number is already in the unit named beside it, not in nautical miles: half a
    // statute mile is 2640 feet.
    const std::tuple<double, LengthUnit, QString> cases[]{
        {0.3, NauticalMiles, "556 m"}, {1.25, NauticalMiles, "1.3 nm"}, {12.5, NauticalMiles, "13 nm"},
        {0.5, Miles, "2640 ft"},       {999, Metres, "999 m"},          {1250, Metres, "1.3 km"},
    };
    for (const auto &[distance, unit, text] : cases)
        EXPECT_EQ(fixDistance(distance, unit, " "), text);
}

TEST(Units, OnlyConvertedSpeedsAreWholeFromAHundred)
{
    using enum SpeedUnit;
    // 87.2 knots are 100.35 mph, shown without decimals, while 100.25 knots need no conversion and
    // keep one.
    const std::tuple<double, SpeedUnit, QString> cases[]{
        {5.25, Knots, "5.3 kn"}, {5.25, Mph, "6 mph"},        {5.25, Kmph, "9.7 km/h"},
        {87.2, Mph, "100 mph"},  {100.25, Knots, "100.3 kn"}, {notANumber, Kmph, ""},
    };
    for (const auto &[knots, unit, text] : cases)
        EXPECT_EQ(knotsToCustomUnit(knots, unit), text);
    EXPECT_EQ(knotsToKmph(10, 1), 18.5);
}

TEST(Units, ClassesIncludeTheirUpperBound)
{
    // One number goes through three scales with bounds of their own. On the first, 3 is still
    // force 1 and 3.1 is already force 2.
    const std::tuple<double, int, int, int> cases[]{{0.9, 0, 1, 1},    {3, 1, 2, 1},   {3.1, 2, 2, 2},
                                                    {7, 3, 2, 3},      {30, 7, 7, 10}, {63, 11, 14, 11},
                                                    {77.1, 12, 17, 11}};
    for (const auto &[value, beaufort, windMarker, temperatureMarker] : cases) {
        EXPECT_EQ(knotsToBeauforts(value), beaufort) << value;
        EXPECT_EQ(knotsToMarker(value), windMarker) << value;
        EXPECT_EQ(tempToMarker(value), temperatureMarker) << value;
    }
}

TEST(Units, ScaleBarsEndWithTheirTables)
{
    EXPECT_EQ(getScaleMeters(23, 2.5), 2);
    EXPECT_EQ(getScaleMiles(14, 1), 0.25);
    EXPECT_EQ(getScaleFeet(20, 1), 25);
    EXPECT_TRUE(std::isnan(getScaleFeet(21, 1)));
    // The edge spans a degree of the equator, 60.108 nautical miles, in 1000 pixels, so half that
    // length takes 500.
    EXPECT_NEAR(milesToPixels(30.054, MapEdge{{0, 0}, {0, 1}, 1000}), 500, 1e-6);
}

} // namespace
} // namespace pelorin
