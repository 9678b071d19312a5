/*
 * Checks the values that the map is built from: places, extents, tile coordinates, tile cells,
 * clipped lines, bit strings and event payloads. Most tests compare whole values or their texts,
 * so one expectation covers all the fields. The projection and tile address tests share one
 * constant provider.
 */
#include "gravlo/core/MapExtent.h"
#include "gravlo/core/TileCell.h"
#include "gravlo/events/MapEvent.h"
#include "gravlo/mapproviders/MicrosoftProvider.h"
#include "gravlo/util/BinaryUtil.h"
#include "gravlo/util/LineClipping.h"
#include "support/Testing.h"

#include <cmath>

namespace gravlo {
namespace {

// The template puts zoom, column and row in that order, so the addresses expected below read the
// same way.
const MicrosoftProvider provider(MicrosoftProvider::Style::ROAD, "TILES_Z/TILES_X/TILES_Y");

TEST(Location, IsReadFromTheLeadingNumbersOfAText)
{
    // Each part gives up the number at its start, and what follows it is ignored, as is a third
    // part.
    EXPECT_EQ(Location::fromString(" 1.5e1N , -.25deg, 7").toString(), "15.00000,-0.25000");
    EXPECT_EQ(Location::fromString("10, 20", true), (Location{20, 10}));
    EXPECT_TRUE(std::isnan(Location::fromString("10").lon));
    EXPECT_TRUE(std::isnan(Location::fromString("north, 5").lat));
}

TEST(Location, NormalizeClampsAndWraps)
{
    // Latitude is clamped to 84 either way and longitude wrapped by full turns, with 180 and -180
    // both kept. 3.6e17 is 10^15 turns, far too many to take off one at a time.
    const std::pair<Location, Location> cases[] = {
        {{90, 190}, {84, -170}}, {{-100, -540}, {-84, -180}}, {{0, 540}, {0, 180}},
        {{0, 180}, {0, 180}},    {{0, -180}, {0, -180}},      {{0, 3.6e17}, {0, 0}},
    };
    for (const auto &[given, expected] : cases)
        EXPECT_EQ(given.normalize(), expected) << given.toString().toStdString();
    EXPECT_TRUE(std::isnan(Location{qQNaN(), 0}.normalize().lat));
    EXPECT_TRUE(std::isnan(Location{0, qInf()}.normalize().lon));
}

TEST(MapExtent, OrdersEnclosesAndMoves)
{
    EXPECT_EQ(MapExtent::fromString("10, 20.5 ,30,40").toString(), "20.5, 10, 40, 30");
    // Extents run north, south, east, west. A place with one NaN is skipped whole, so its
    // longitude of 99 does not widen the result.
    EXPECT_EQ(MapExtent::fromLocations({{qQNaN(), 99}, {5, 7}, {3, 9}}).toString(), "5, 3, 9, 7");
    EXPECT_EQ(MapExtent::fromLocations({{1, qQNaN()}}), MapExtent());

    QObject placed, unplaced;
    placed.setProperty("location", QVariant::fromValue(Location{5, 7}));
    unplaced.setProperty("location", "here");
    // A null object and a property of another type are passed over.
    EXPECT_EQ(MapExtent::fromLocationProperties({&unplaced, nullptr, &placed}), MapExtent(5, 5, 7, 7));

    MapExtent box(10, 0, 20, 0);
    // The box keeps its size, 10 by 20 degrees, so the centre gains 5 to the north and south and
    // 10 to the east and west.
    box.setCenter({50, 50});
    EXPECT_EQ(box, MapExtent(55, 45, 60, 40));
}

TEST(MapExtent, HoldsItsWestAndSouthEdgesOnly)
{
    // With one edge of each pair left out, a point on the border of two neighbouring boxes belongs
    // to only one of them. An extent still contains itself.
    const MapExtent box(10, 0, 10, 0);
    EXPECT_TRUE(box.contains({0, 0}));
    EXPECT_FALSE(box.contains({10, 5}));
    EXPECT_FALSE(box.contains({5, 10}));
    EXPECT_TRUE(box.containsExtent(box));
    EXPECT_FALSE(box.containsExtent(MapExtent(10, 0, 11, 1)));
}

TEST(Projection, PutsLocationsOnTheTilePyramidAndBack)
{
    EXPECT_EQ(provider.geometry(), "Mercator(26, T([10680707.79,0,33554431.85][0,-10680708.9,33554430.57]))");
    const Coordinate place = provider.locationCoordinate({37.5, -122.25}).zoomTo(10);
    EXPECT_NEAR(place.row, 396.7848, 1e-4);
    EXPECT_NEAR(place.column, 164.2667, 1e-4);
    // The container is the tile that the point falls in: 396.7848 and 164.2667 are cut to 396 and
    // 164.
    EXPECT_EQ(place.container().toString(), "(396,164 @10)");
    EXPECT_EQ(provider.coordinateLocation(place).toString(9), "37.500000000,-122.250000000");
    EXPECT_EQ(provider.coordinateLocation({0, 0, 0}).toString(), "85.05113,-179.99999");
}

TEST(Provider, RepeatsTheWorldSidewaysOnly)
{
    // Zoom 3 has eight columns, so 11 becomes 3 and -1 becomes 7. Rows beyond the poles give no
    // address.
    for (const auto &[column, address] :
         {std::pair<double, QString>{11, "3/3/2"}, {-1, "3/7/2"}, {8, "3/0/2"}, {-8, "3/0/2"}})
        EXPECT_EQ(std::get<QString>(provider.getTileUrls({2, column, 3}).value(0)), address);
    EXPECT_TRUE(provider.getTileUrls({-1, 0, 3}).isEmpty());
    EXPECT_TRUE(provider.getTileUrls({8, 0, 3}).isEmpty());
}

TEST(TileCell, FindsItsRelativesWestOfTheWorldToo)
{
    const TileCell cell{-1, 2, 3};
    // Halving must round down: column -1 lies in column -1 one level up, where cutting toward zero
    // would give 0.
    EXPECT_EQ(cell.parent(2).key(), "c:-1:1");
    QStringList keys;
    for (const TileCell &child : cell.children(4))
        keys.append(child.key());
    EXPECT_EQ(keys.join(u' '), "e:-2:4 e:-2:5 e:-1:4 e:-1:5");
}

TEST(LineClipping, CutsSegmentsAtTheEdgesThatTheyMeet)
{
    // The rectangle reaches from -640 to 640 across and from -480 to 480 down. The clipped line
    // keeps its direction, and one that lies wholly beyond an edge gives nothing.
    const std::pair<QLineF, std::optional<QLineF>> cases[] = {
        {{0, -5000, 0, 0}, QLineF(0, -480, 0, 0)},
        {{-1000, 10, 1000, 10}, QLineF(-640, 10, 640, 10)},
        {{1000, 1000, -1000, -1000}, QLineF(480, 480, -480, -480)},
        {{1, 2, 3, 4}, QLineF(1, 2, 3, 4)},
        {{-700, 0, -641, 100}, std::nullopt},
        {{0, 481, 700, 900}, std::nullopt},
    };
    for (const auto &[line, expected] : cases)
        EXPECT_EQ(clipLineToRect(line, {-640, -480, 1280, 960}), expected)
            << QDebug::toString(line).toStdString();
}

TEST(BinaryUtil, TakesIntegersAsUnsigned)
{
    EXPECT_EQ(BinaryUtil::convertToBinary(5), QString(29, u'0') + "101");
    // As an unsigned number -2 is 4294967294; reading its 32 digits back gives the signed value
    // again.
    EXPECT_EQ(BinaryUtil::convertToDecimal(BinaryUtil::convertToBinary(-2)), -2);
}

TEST(MapEvent, KeepsOnlyThePayloadThatItsTypeTakes)
{
    // The type decides which field is filled, and the payload must also be of the right kind: the
    // text "2" is not taken as a number.
    EXPECT_EQ(MapEvent(MapEvent::ZOOMED_BY, 2.0).zoomDelta, 2);
    EXPECT_FALSE(MapEvent(MapEvent::ZOOMED_BY, 2.0).zoomLevel);
    EXPECT_FALSE(MapEvent(MapEvent::ZOOMED_BY, QString("2")).zoomDelta);
    EXPECT_FALSE(MapEvent(MapEvent::RESIZED, QSizeF(1, 2)).clone().newSize);
}

} // namespace

} // namespace gravlo
