/*
 * Moves a map by scripted pointer input and by direct calls, lets the device's clock run, and then
 * compares the events, the zoom and the places of locations with what is expected. The fixture
 * opens each map at row 4, column 4 of zoom 3, the middle of the world, without tile addresses, so
 * that loading plays no part. Many tests go through a table of motions in which a row starts where
 * the row before it left the map, so rows can't be reordered or dropped freely. A wait between a
 * motion and its checks lets the animation end first.
 */
#include "MapFixture.h"

#include <QQuickWindow>

#include <numbers>

namespace gravlo {
namespace {

struct MapMotionTest : MapFixture {
    MapMotionTest() { open({4, 4, 3}, std::make_shared<NamedProvider>("BLANK", QStringList())); }

    double zoom() const { return map->grid.zoomLevel(); }

    // Lies 100 pixels left of the centre and 80 below it, so that a motion about this point can't
    // be mistaken for one about the centre.
    static constexpr QPointF point{60, 200};
};

TEST_F(MapMotionTest, FitsTheWorldAnExtentAndAPoint)
{
    // A tile is 256 pixels wide, so the world measures 512 at zoom 1 and 1024 at zoom 2. The
    // larger map is 768 high and has no room for zoom 2; the smaller one stays at 1 although even
    // that doesn't fit.
    for (const QSizeF size : {QSizeF(320, 240), QSizeF(1024, 768)}) {
        const Map world(services(), {.size = size});
        EXPECT_EQ(world.getZoom(), 1);
        EXPECT_TRUE(isNear(world.locationPoint({0, 0}), world.boundingRect().center()));
    }
    // Four degrees of longitude take 4 / 360 * 256 * 2^6 = 182 pixels at zoom 6 and 364 at zoom 7.
    // The map is 320 wide, so 6 is the highest level that holds the extent.
    const MapExtent aegean(40, 38, 24, 20);
    map->setExtent(aegean);
    EXPECT_EQ(zoom(), 6);
    EXPECT_TRUE(map->getExtent().containsExtent(aegean));
    // A single location has no width or height to limit the zoom, so the result is the highest
    // level.
    EXPECT_EQ(map->locationsCoordinate({{1, 2}}).zoom, 20);
}

TEST_F(MapMotionTest, EachMotionSendsItsEventsInOrder)
{
    // Dots after a name stand for a run of that event. Without them it came once.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { hand.drag(origin + point, origin + center, 100ms); }, "startPanning panned... stopPanning"},
        {[&] {
             // The press falls outside the map, whose corner is at (40, 30), so the drag sends
             // nothing although it ends on the map.
             hand.drag({5, 5}, origin + center, 100ms);
         },
         ""},
        {[&] { map->panUp(); }, "startPanning stopPanning"},
        {[&] { map->setZoom(5); }, "startZooming stopZooming"},
        {[&] { map->zoomIn(); }, "startZooming zoomedBy... stopZooming"},
        {[&] { map->zoomInAbout(point); }, "startZooming startPanning stopZooming startZooming stopPanning "
                                           "startPanning panned zoomedBy... stopPanning stopZooming"},
        {[&] { map->rotateByAbout(1); }, "startZooming startPanning stopZooming stopPanning extentChanged"},
        {[&] {
             map->panAndZoomOut({1, 2});
         },
         "startZooming startPanning stopPanning stopZooming extentChanged"},
        {[&] {
             map->setCenter({3, 4});
         },
         "beginExtentChange extentChanged"},
        {[&] {
             // This latitude is at the edge of the Mercator world. Centred on it, the view would
             // reach past the edge, and the second extentChanged comes with its return.
             map->setCenter({85.05, 4});
         },
         "beginExtentChange extentChanged extentChanged"},
        {[&] {
             map->setSize({300, 200});
         },
         "resized"},
        {[&] {
             // The row before has set this size already, and setting it again is no change.
             map->setSize({300, 200});
         },
         ""},
    };
    for (const auto &[motion, expected] : cases) {
        motion();
        device.wait(1s);
        EXPECT_EQ(takeEvents(), expected);
    }
}

TEST_F(MapMotionTest, EventsTellHowFarTheGestureHasCome)
{
    hand.press(origin + point);
    hand.move(origin + point + QPointF(7, -9));
    EXPECT_TRUE(isNear(events.at(1).panDelta.value(), {7, -9}));
    // The pointer leaves the window with the button down. That ends the pan, so the next move adds
    // no second "panned".
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&device.surface.window(), &leave);
    hand.move(origin + center);
    EXPECT_EQ(takeEvents(), "startPanning panned stopPanning");

    // The list is empty after takeEvents, so the indexes start again at 0. The first event carries
    // the old level 3, the second the difference, 5.5 - 3 = 2.5.
    map->setZoom(5.5);
    EXPECT_EQ(events.at(0).zoomLevel, 3);
    EXPECT_DOUBLE_EQ(events.at(1).zoomDelta.value(), 2.5);
}

TEST_F(MapMotionTest, WheelAndDoubleClickZoomAboutThePointer)
{
    const Location place = map->pointLocation(point);
    // The expected zooms follow from one another, beginning at 3: 4, 5, 5, 4, 3.
    const std::pair<std::function<void()>, double> cases[] = {
        {[&] { hand.doubleClick(origin + point); }, 4},
        {[&] {
             // Three notches and a fourth 50 ms later still make one step, from 4 to 5.
             hand.turnWheel(origin + point, 3);
             device.wait(50ms);
             hand.turnWheel(origin + point, 1);
         },
         5},
        {[&] {
             hand.turnWheel({5, 5}, 1);
         },
         5},
        {[&] { hand.turnWheel(origin + point, -1); }, 4},
        {[&] { hand.doubleClick(origin + point, Qt::ShiftModifier); }, 3},
    };
    for (const auto &[input, expected] : cases) {
        input();
        device.wait(1s);
        EXPECT_EQ(zoom(), expected);
        EXPECT_TRUE(isNear(map->locationPoint(place), point));
    }
    // With Control the place doesn't stay under the pointer but moves to the centre.
    hand.doubleClick(origin + point, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 4);
    EXPECT_TRUE(isNear(map->locationPoint(place), center));
}

TEST_F(MapMotionTest, AtTheHighestZoomTheViewGoesWhereItIsSentAndDoesNotDrift)
{
    // 99 is cut down to 20, the highest level. A double click can't zoom from there, so both kinds
    // bring the place to the centre, and the zoomIn sent during that motion must not divert it.
    map->setZoom(99);
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier}) {
        const Location place = map->pointLocation(point);
        hand.doubleClick(origin + point, modifier);
        map->zoomIn();
        device.wait(1s);
        EXPECT_EQ(zoom(), 20);
        EXPECT_TRUE(isNear(map->locationPoint(place), center));
    }
}

TEST_F(MapMotionTest, WholeLevelZoomsRoundAwayAndSurviveRotation)
{
    // Without animation a change is complete when its call returns, so nothing here waits.
    map->issmooth = false;
    // Zooming out from 3.4 gives 2, neither 3 nor 2.4: the level is rounded first and then a whole
    // step is taken.
    map->setZoom(3.4);
    map->zoomOut();
    EXPECT_EQ(zoom(), 2);
    for (int level = 3; level < 20; ++level) {
        map->rotateByAbout(0.7);
        map->zoomIn();
        EXPECT_EQ(map->getCenterZoom().zoom, level);
    }
    map->setRotation(std::numbers::pi / 2);
    EXPECT_NEAR(map->grid.view().rotation(), 0, 1e-9);
}

TEST_F(MapMotionTest, TheLongAnimationIsUsedOnceAndShutsOutOtherMotion)
{
    map->isverysmooth = true;
    map->zoomInAbout();
    hand.drag(origin + point, origin + center, 500ms);
    map->panUp();
    map->zoomOut();
    // Halfway through the long animation the scale is midway between 2^3 = 8 and 2^4 = 16. The
    // drag, the pan and the zoom out sent meanwhile have changed nothing.
    EXPECT_NEAR(map->grid.view().scale(), 12, 0.1);
    device.wait(500ms);
    EXPECT_EQ(map->grid.view().centerCoordinate(), (Coordinate{8, 8, 4}));
    // This zoom is back to the short animation, since 320 ms are enough to finish it.
    map->zoomInAbout();
    device.wait(320ms);
    EXPECT_EQ(zoom(), 5);
}

TEST_F(MapMotionTest, TheViewStaysInTheWorldEvenAfterAnimationsThatOverlap)
{
    map->zoomInAbout();
    device.wait(150ms);
    map->zoomOutAbout();
    device.wait(1s);
    map->panBy(5000, 5000);
    device.settle();
    // Rows end at the top of the world, but columns go on around it, so the longitude may pass a
    // full turn.
    EXPECT_NEAR(map->grid.view().topLeftCoordinate().row, 0, 1e-9);
    EXPECT_LT(map->getCenter().lon, -360);

    map->setSize({320, 600});
    map->grid.resetTiles({0, 0, 0});
    device.settle();
    EXPECT_EQ(zoom(), 1);
    // Level 0 is raised to 1, where the world is 512 pixels high. In a map of 600 it is centred,
    // with (600 - 512) / 2 = 44 above it.
    EXPECT_EQ(map->grid.getMatrix().dy(), 44);
}

TEST_F(MapMotionTest, ResizingAndAnotherGeometryKeepTheCentre)
{
    // Its projection puts a location at other tile coordinates than the first provider's. The
    // centre therefore survives the change only if it is carried over as a location.
    struct Shifted : NamedProvider {
        Shifted()
            : NamedProvider("SHIFTED", {})
        {
            projection = std::make_unique<MercatorProjection>(4, Transformation{2, 0, 7, 0, -2, 7});
        }
    };
    QQuickItem marker;
    map->setCenterZoom({10, 20}, 9);
    map->putMarker({10, 20}, &marker);
    map->setSize({400, 300});
    map->setMapProvider(std::make_shared<Shifted>());
    device.settle();
    EXPECT_TRUE(isNear(map->locationPoint({10, 20}), {200, 150}));
    EXPECT_TRUE(isNear(marker.mapToItem(map.get(), {}), {200, 150}));
}

TEST_F(MapMotionTest, NumbersThatAreNoneNeverHangOrSpoilTheMap)
{
    const std::function<void(double)> abuses[] = {
        [&](double bad) {
            map->setCenter({bad, bad});
        },
        [&](double bad) {
            map->setCenter({0, bad});
        },
        [&](double bad) {
            map->setCenterZoom({0, 0}, bad);
        },
        [&](double bad) { map->setExtent(MapExtent(bad, 0, bad, 0)); },
        [&](double bad) { map->grid.setZoomLevel(bad); },
        [&](double bad) {
            map->grid.setMatrix({bad, 0, 0, 1 / bad, 0, 0});
        },
        [&](double bad) { map->panBy(bad, bad); },
        [&](double bad) { map->zoomByAbout(bad, QPointF(bad, 0)); },
        [&](double bad) {
            map->panAndZoomBy(bad, {0, 0});
        },
        [&](double bad) { map->rotateByAbout(bad); },
        [&](double bad) {
            map->setSize({bad, bad});
        },
        [&](double bad) {
            // The temporary map joins the shown one and is destroyed at the end of this statement.
            Map(services(), {.size = {bad, bad}}).setParentItem(map.get());
        },
    };
    for (const auto &abuse : abuses) {
        // Besides the values that are no numbers, 1e300 overflows when multiplied further, and 1e7
        // is an ordinary number far beyond the world's size.
        for (const double bad : {qQNaN(), qInf(), -qInf(), 1e300, 1e7}) {
            abuse(bad);
            device.wait(400ms);
            map->setSize({320, 240});
            map->grid.resetTiles({4, 4, 3});
            device.settle();
            // The view touches 2 by 2 tiles, and one more on each side makes 4 by 4 = 16. Reaching
            // that count shows that no bad value has stayed behind.
            EXPECT_EQ(map->grid.well().getVisibleTiles().size(), 16);
        }
    }
}

} // namespace

} // namespace gravlo
