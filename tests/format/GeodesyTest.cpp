/*
 * Checks distances, bearings, dead reckoning, coordinate texts and the height of the sun against
 * known values, an outside program and one another. Several tests build a point at a given bearing
 * and distance and then ask for the bearing back, so they exercise both directions of the
 * calculation. Built longitudes may pass 180 degrees, and the tests wrap them before measuring a
 * bearing.
 */
#include "format/Geodesy.h"
#include "format/Coordinates.h"
#include "format/Cruise.h"
#include "format/Numbers.h"
#include "format/Sun.h"
#include "support/Testing.h"

#include <QProcess>

#include <random>

namespace pelorin {
namespace {

using enum LengthUnit;

TEST(Geodesy, MeasuresKnownDistancesInEveryUnit)
{
    EXPECT_EQ(getDistance({-37.95103341666667, 144.42486788888888}, {-37.65282113888889, 143.92649552777777},
                          Metres),
              54972.271);
    EXPECT_EQ(getDistance({0, 0}, {0, 1}, Metres), 111319.491);
    // Kilometres are the default unit. A degree of latitude here is shorter than the degree of
    // longitude above, 110.574 against 111.319, because the Earth is flattened.
    EXPECT_EQ(getDistance({0, 0}, {1, 0}), 110.574);
    EXPECT_EQ(getDistance({0, 0}, {1, 0}, NauticalMiles), 59.705);
    EXPECT_EQ(getDistance({0, 0}, {1, 0}, Feet), 362776.866);
    EXPECT_EQ(getDistanceFast({0, 0}, {1, 0}), 69.13);
}

TEST(Geodesy, OnePlaceIsAtNoDistanceAndAntipodesHaveNone)
{
    EXPECT_EQ(getDistance({37.9, 23.6}, {37.9, 23.6}), 0);
    EXPECT_TRUE(std::isnan(getDistance({0, 0}, {0, 180})));
    EXPECT_TRUE(std::isnan(getDistance({0, 0}, {0.5, 179.7})));
    // The iteration starts from a full turn, so it never begins on a difference of one.
    EXPECT_TRUE(std::isnan(getDistance({0, 0}, {0, 360})));
    // Both longitudes name the same meridian, but they differ by a full turn and so fall under the
    // same rule.
    EXPECT_TRUE(std::isnan(getDistance({10, -180}, {10, 180}, Metres)));
    EXPECT_TRUE(std::isnan(getDistance({0, 0}, {0, 1}, Miles)));
    // Equal points are answered with 0 even in a unit that gives NaN for any real distance, as the
    // line above shows.
    EXPECT_EQ(getDistance({37.9, 23.6}, {37.9, 23.6}, Miles), 0);
}

// GeodSolve, from GeographicLib, must be on the path: if it cannot start, the wait below fails and
// the test stops there.
TEST(Geodesy, AgreesWithGeodSolveToAMillimetre)
{
    // The fixed seed gives the same legs on every run, so a failure can be repeated.
    std::mt19937 chance(1);
    std::uniform_real_distribution<double> spread(-1, 1);
    std::vector<std::pair<LatLon, LatLon>> legs;
    QProcess reference;
    reference.start("GeodSolve", {"-i", "-p", "6"});
    for (int i = 0; i < 600; ++i) {
        // The reach runs through 100, 10, 1, 0.1, 0.01 and 0.001 degrees, so long and very short
        // legs are both covered.
        const double reach = std::pow(10, 2 - i % 6);
        const LatLon from{85 * spread(chance), 180 * spread(chance)};
        const LatLon to{std::clamp(from.lat + reach * spread(chance), -89.0, 89.0),
                        adjustLon(from.lon + reach * spread(chance))};
        legs.emplace_back(from, to);
        for (const double degrees : {from.lat, from.lon, to.lat, to.lon})
            reference.write(numberToText(degrees).toLatin1() + ' ');
        reference.write("\n");
    }
    // The program reads until its input ends, so without this it would keep running and the wait
    // would time out.
    reference.closeWriteChannel();
    ASSERT_TRUE(reference.waitForFinished());

    for (const auto &[from, to] : legs) {
        // Answers come one line to a leg and in the order of the questions, which is why the legs
        // were kept. The distance is the last field, after the two azimuths.
        const QByteArray answer = reference.readLine();
        EXPECT_NEAR(getDistance(from, to, Metres), answer.split(' ').last().toDouble(), 0.001)
            << answer.data();
    }
}

TEST(Geodesy, DirectionsAreGreatCircleBearingsCutTowardEast)
{
    // The great circle from the equator to (1, -1) leaves at 315.004, which the cut makes 316.
    const std::pair<LatLon, int> cases[]{{{1, 0}, 0},      {{-1, 0}, 180},       {{0, -1}, 270},
                                         {{1, 1}, 45},     {{0, 0}, 90},         {{0.2, 1}, 79},
                                         {{-0.2, 1}, 101}, {{1, 0.005236}, 1},   {{1, -0.005236}, 0},
                                         {{1, -1}, 316},   {{notANumber, 0}, 90}};
    for (const auto &[target, direction] : cases)
        EXPECT_EQ(getAngleFromLatLon(target, {0, 0}), direction) << target.lat << ' ' << target.lon;

    // Far from the equator the meridians converge: on the plain grid these would be some 20 degrees off.
    struct Sighting {
        LatLon origin;
        double bearing;
        int direction;
    };
    // By the same cut, 35.4 lies 54.6 from east and becomes 90 - 54 = 36, while 215.4 lies at
    // -125.4 and becomes 215. The last two sightings cross the 180th meridian, one eastward and
    // one westward.
    const Sighting sightings[]{{{60, 10}, 35.4, 36},
                               {{-60, -30}, 215.4, 215},
                               {{58, 179.98}, 60.4, 61},
                               {{-60, -179.98}, 300.4, 301}};
    for (const auto &[origin, bearing, direction] : sightings) {
        const LatLon target = getLatLonFromDistance(origin, bearing, 3);
        EXPECT_EQ(getAngleFromLatLon({target.lat, adjustLon(target.lon)}, origin), direction) << bearing;
    }
}

TEST(Geodesy, RhumbBearingsAreTrueAndKeepThePointsOfTheCompass)
{
    struct Leg {
        LatLon from;
        LatLon to;
        double bearing;
    };
    // Courses along a meridian or a parallel must come out exact, with no tolerance. In the last
    // two legs the longitudes differ by nearly a full turn, and the short way round counts: from
    // 179.9999 to -179.9999 is 0.0002 degrees eastward, so 90.
    const Leg exact[]{
        {{60, 10}, {60.001, 10}, 0},           {{60, 10}, {60, 10.001}, 90},
        {{-60, 10}, {-60.001, 10}, 180},       {{-60, 10}, {-60, 9.999}, 270},
        {{58, 179.9999}, {58, -179.9999}, 90}, {{-58, -179.9999}, {-58, 179.9999}, 270},
    };
    for (const auto &[from, to, bearing] : exact)
        EXPECT_EQ(rhumbBearing(from, to), bearing) << from.lat << ' ' << from.lon;

    // One leg of a boat steering 035 at 58 N, which the grid of latitude and longitude shows as 053.
    const Leg steered[]{
        {{58, 10}, getLatLonFromDistance({58, 10}, 35, 0.01), 35},
        {{-60, -30}, getLatLonFromDistance({-60, -30}, 215, 0.01), 215},
        {{60, 179.99995}, getLatLonFromDistance({60, 179.99995}, 80, 0.01), 80},
    };
    // The points are laid out by distance and bearing, not along a rhumb line. On legs this short
    // the two courses all but coincide, and the tolerance covers the rest.
    for (const auto &[from, to, bearing] : steered)
        EXPECT_NEAR(rhumbBearing(from, {to.lat, adjustLon(to.lon)}), bearing, 1e-3) << bearing;
}

TEST(Geodesy, WrapsAnglesAndNamesThem)
{
    // Both ends of the range stay as they are: 540 becomes 180, yet -180 is not turned into 180.
    const std::pair<double, double> longitudes[]{{190, -170}, {-190, 170},  {540, 180},
                                                 {541, -179}, {725.5, 5.5}, {-180, -180}};
    for (const auto &[lon, wrapped] : longitudes)
        EXPECT_EQ(adjustLon(lon), wrapped);
    EXPECT_EQ(normalizeAngle360(-370), 350);
    EXPECT_EQ(normalizeAngle90(100), -80);

    // Each of the sixteen names covers 22.5 degrees and includes its lower bound, so N starts at
    // 348.75 and ends just before 11.25. Angles outside the circle are not wrapped first: 400 is
    // N, although 40 lies in NE.
    const std::pair<double, QString> points[]{{-40, "N"},    {11.24, "N"}, {11.25, "NNE"},  {348.74, "NNW"},
                                              {348.75, "N"}, {400, "N"},   {notANumber, ""}};
    for (const auto &[degrees, name] : points)
        EXPECT_EQ(degreesToDirection(degrees), name) << degrees;
}

TEST(Cruise, DeadReckoningCoversSpeedTimesTime)
{
    const LatLon start{37, 179.99};
    const LatLon end = getLatLonFromSpeed(start, 90, 12, std::chrono::minutes(30));
    EXPECT_NEAR(getDistance(start, end, NauticalMiles), 6, 0.01);
    // The end is not wrapped, so a track across the 180th meridian stays continuous; a caller that
    // needs the usual range must wrap it.
    EXPECT_GT(end.lon, 180);
}

TEST(Cruise, MeanCourseSkipsPausesAndExtremes)
{
    // The legs that count leave at 44.978 and 134.996, cut to 45 and 134.
    const std::vector<LatLon> track{{0, 0}, {1, 0}, {2, 1}, {2, 1}, {1, 2}, {1, 1}};
    // The legs point to 0, 45, nowhere, 134 and about 270. Without the pause, the smallest and the
    // largest, 45 and 134 remain, and their mean is 89.5.
    EXPECT_NEAR(computeAverageAngleFromPoints(track).value(), 89.5, 1e-9);
    // Two moving legs are both extremes, so nothing is left to average; three, as below, still
    // give no value.
    EXPECT_FALSE(computeAverageAngleFromPoints(std::span(track).first(4)));
    EXPECT_FALSE(computeAverageAngleFromPoints(std::vector<LatLon>{{0, 0}, {1, 0}, {1, 1}, {0.0001, 0}}));
    // A plain mean would be 170, the opposite course.
    EXPECT_NEAR(circularMean(std::vector{310.0, 30.0}), 350, 1e-9);
}

TEST(Coordinates, AreWrittenInEachRepresentationAndReadBack)
{
    EXPECT_EQ(latToCustomUnit(37.847748, LatLonRep::Decimal), "37.84775");
    EXPECT_EQ(latToCustomUnit(37.847748, LatLonRep::DMS), "37° 50' 51.89\" N");
    EXPECT_EQ(latToCustomUnit(-0.5, LatLonRep::DMD), "0°30'S");
    EXPECT_EQ(latToCustomUnit(notANumber, LatLonRep::DMS), "");
    // The minutes are 59.99993. Rounding them to three places would give 60.000, so they are cut.
    EXPECT_EQ(decimalLatToDMD(10.9999989), "10°59.999'N");
    EXPECT_EQ(lonToCustomUnit(190.00004, LatLonRep::Decimal), "-170");
    EXPECT_EQ(lonToCustomUnit(-23.461075, LatLonRep::DMD), "23°27.664'W");

    // A plain number needs its decimal point, while degrees, minutes and seconds need single
    // spaces and a capital hemisphere letter. South and west are negative: 37 + 50/60 + 51.89/3600
    // gives -37.847747.
    const std::pair<QString, double> degrees[]{
        {"45.", 45},
        {"-12.5", -12.5},
        {"37 50 51.89 S", -37.847747},
        {"37 50 51S", -37.8475},
        {"023 27 39.87 W", -23.461075},
        {"45", notANumber},
        {"37 50 51.89", notANumber},
        {"37 50 51. S", -37.8475},
        {"37 50 51.S", -37.8475},
        {"37 50 .89 S", notANumber},
        {"37  50 51 N", notANumber},
        {"37 50 51 s", notANumber},
    };
    for (const auto &[text, number] : degrees) {
        // NaN is near nothing, not even itself, so it needs a check of its own.
        if (std::isnan(number))
            EXPECT_TRUE(std::isnan(parseDeg(text))) << qPrintable(text);
        else
            EXPECT_NEAR(parseDeg(text), number, 1e-6) << qPrintable(text);
    }
}

TEST(Sun, StandsOverTheTropicAtTheSolsticeAndSetsAfterTwilight)
{
    const auto solstice = [](int hour, int minute) {
        return QDateTime({2024, 6, 20}, {hour, minute}, Qt::UTC);
    };
    // Near local noon the height is 90 less the latitude plus the sun's declination, 23.44 at the
    // solstice.
    EXPECT_NEAR(sunPosition(solstice(12, 2), {51.48, 0}), 90 - 51.48 + 23.44, 0.02);
    // On the equator at 90° east the sun sets at noon UTC, and sinks about a degree in four minutes.
    EXPECT_TRUE(isDay(solstice(12, 20), LatLon{0, 90}));
    EXPECT_FALSE(isDay(solstice(12, 28), LatLon{0, 90}));
    // Without a place it counts as day, even at midnight UTC.
    EXPECT_TRUE(isDay(solstice(0, 0), std::nullopt));
}

} // namespace
} // namespace pelorin
