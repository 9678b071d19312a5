/*
 * Puts markers and lines on a map without tiles and checks that they keep to their locations while
 * it is dragged, zoomed, rotated, resized or hidden. A check compares an item's position, or the
 * colour of a rendered pixel, with the point that the map computes for the location. Locations are
 * mostly made from points of the opening view through at(), so they have to be taken before the
 * map moves. Settling or waiting comes before most checks, because layers may redraw or sort later
 * than the call that changed them.
 */
#include "MapFixture.h"
#include "gravlo/overlays/PolylineClip.h"

namespace gravlo {
namespace {

// Red is the colour of a line that was given none, and white that of the bare surface.
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;
constexpr QRgb white = 0xFFFFFFFF;

/// A blue square.
struct Marker : PictureView {
    explicit Marker(const QString &name = {})
    {
        // The upper left corner of the square lies on the location, so the pixel 3 right of it and
        // 3 below is blue.
        QImage square(8, 8, QImage::Format_RGB32);
        square.fill(blue);
        setPicture(square);
        setObjectName(name);
    }
};

struct OverlaysTest : MapFixture {
    OverlaysTest()
    {
        open({4, 4, 3}, std::make_shared<NamedProvider>("BLANK", QStringList()));
        lines = new PolylineClip(*map);
    }

    Location at(double x, double y) const { return map->pointLocation({x, y}); }
    QPointF placeOf(const QQuickItem &item) const { return item.mapToItem(map.get(), {}); }

    PolylineClip *lines = nullptr;
    // Is destroyed before the map, which belongs to the base class, so it leaves a map that still
    // exists.
    Marker marker{"boat"};
};

TEST_F(OverlaysTest, StayOnTheirLocationsDuringAndAfterEveryMotion)
{
    const Location boat = at(180, 130);
    const Location bend = at(140, 100);
    map->putMarker(boat, &marker);
    // Both ends lie thousands of pixels outside, so just the bend is in view and the line has to
    // be cut to what can be seen.
    lines->addPolyline({"track", {at(-3000, 100), bend, at(140, 3000)}, 5});
    const std::function<void()> motions[] = {
        [&] {
            // The button stays down through the checks that follow, and the next motion releases
            // it.
            hand.press(origin + QPointF(9, 9));
            hand.move(origin + QPointF(39, 29));
        },
        [&] { hand.release(origin + QPointF(39, 29)); },
        [&] { hand.doubleClick(origin + QPointF(200, 150)); },
        [&] { map->zoomOut(); },
        [&] { map->rotateByAbout(1); },
        [&] {
            map->setSize({400, 300});
        },
        [&] {
            // Goes far enough for the marker to leave the view, lets the layers settle there, and
            // then returns.
            map->setCenter({-40, 150});
            map->panUp();
            device.settle();
            map->setCenter(boat);
        },
    };
    for (const auto &motion : motions) {
        motion();
        // 40 ms falls within an animation, 1000 ms after its end.
        for (const auto time : {40ms, 1000ms}) {
            SCOPED_TRACE(testing::Message() << "motion " << &motion - motions << " after " << time.count());
            device.wait(time);
            EXPECT_TRUE(isNear(placeOf(marker), map->locationPoint(boat)));
            EXPECT_EQ(pixel(map->locationPoint(boat) + QPointF(3, 3)), blue);
            EXPECT_EQ(pixel(map->locationPoint(bend)), red);
        }
    }
}

TEST_F(OverlaysTest, AMarkerMovesWithoutTheMapAndShowsOnlyWithinReach)
{
    map->markerClip.snapToPixels = true;
    map->putMarker(at(10, 10), &marker);
    // The reach ends 160 pixels beyond the right edge: 320 + 160 = 480 is already outside and 479
    // still inside. A location that is no number hides the marker but doesn't stop it from coming
    // back.
    const std::pair<Location, bool> cases[] = {
        {at(480, 120), false}, {at(479, 120), true}, {{qQNaN(), qInf()}, false}, {at(50.4, 60), true}};
    for (const auto &[location, shown] : cases) {
        map->markerClip.setMarkerLocation(&marker, location);
        device.settle();
        // Out of reach, a marker has no parent item, so it isn't in the scene at all.
        EXPECT_EQ(marker.parentItem() != nullptr, shown);
    }
    // Snapping has rounded 50.4 to 50.
    EXPECT_EQ(placeOf(marker), QPointF(50, 60));
}

TEST_F(OverlaysTest, MarkersOfAHiddenMapLieRightWhenItIsShown)
{
    map->putMarker({5, 5}, &marker);
    map->setVisible(false);
    map->setCenter({5, 5});
    device.settle();
    // Nothing settles after this line, so the marker must be right as soon as the map is visible.
    map->setVisible(true);
    EXPECT_TRUE(isNear(placeOf(marker), center));
}

TEST_F(OverlaysTest, LowerMarkersAreStackedAboveHigherOnesAfterTheLastOfABurst)
{
    Marker high, middle;
    for (const auto &[view, y] : {std::pair{&marker, 90}, {&high, 10}, {&middle, 50}}) {
        // The pauses are shorter than the 50 ms that sorting waits, so each new marker puts it off
        // again.
        device.wait(40ms);
        map->putMarker(at(0, y), view);
    }
    device.wait(49ms);
    // After 49 ms the children are still in the order they were added. One millisecond later they
    // go by height, from y = 10 to y = 90, and the last child is drawn on top.
    EXPECT_EQ(map->markerClip.childItems(), (QList<QQuickItem *>{&marker, &high, &middle}));
    device.wait(1ms);
    EXPECT_EQ(map->markerClip.childItems(), (QList<QQuickItem *>{&high, &middle, &marker}));
}

TEST_F(OverlaysTest, WrappingFindsTheCopyOfTheWorldInView)
{
    map->putMarker({0, 365}, &marker);
    map->markerClip.setWrapMarkers(true);
    EXPECT_TRUE(isNear(placeOf(marker), map->locationPoint({0, 5})));
    // The view is around longitude 0, so -710 becomes -710 + 2 * 360 = 10, while 100 is kept.
    // Infinity has no nearest copy and is left as given.
    for (const auto &[given, kept] : {std::pair{-710., 10.}, {100, 100}, {qInf(), qInf()}}) {
        map->markerClip.setMarkerLocation(&marker, {0, given});
        device.settle();
        EXPECT_EQ(map->markerClip.getMarkerLocation(&marker)->lon, kept);
    }
}

TEST_F(OverlaysTest, TheMarkerLayerScalesWithinItsToleranceAndCanBeFrozen)
{
    MarkerClip &layer = map->markerClip;
    layer.scaleZoom = true;
    map->grid.prepareForZooming();
    // From level 3 to 6.9 the layer is stretched by 2^3.9. At 7 the difference reaches 4 levels,
    // and the layer is laid out afresh at scale 1.
    for (const auto &[zoom, scale] : {std::pair{6.9, std::exp2(3.9)}, {7, 1}}) {
        map->setZoom(zoom);
        device.settle();
        EXPECT_NEAR(layer.scale(), scale, 1e-9);
    }
    map->grid.doneZooming();
    map->putMarker(at(100, 100), &marker);
    // With this set, the pan of 30 pixels leaves the marker at x = 100 and not at 130.
    layer.vantuPan = true;
    map->panBy(30, 0);
    device.settle();
    EXPECT_TRUE(isNear(placeOf(marker), {100, 100}));
}

TEST_F(OverlaysTest, AMarkerTakesPressesUntilItIsRemovedOrDestroyed)
{
    auto twin = std::make_unique<Marker>("boat");
    map->putMarker(at(100, 100), &marker);
    map->putMarker(at(200, 100), twin.get());
    // A null marker is ignored; the count of 0 further down would show one that had been kept.
    map->putMarker(at(200, 100), nullptr);
    // The marker covers this point and takes the press, so no pan starts.
    hand.tap(origin + QPointF(103, 103));
    EXPECT_EQ(takeEvents(), "");

    map->markerClip.removeMarkerObject(&marker);
    // Two markers may share a name. With the first gone, the name finds the second.
    EXPECT_EQ(map->getMarker("boat"), twin.get());
    // A destroyed marker takes itself off the layer, so its owner needn't remove it first.
    twin.reset();
    EXPECT_EQ(map->getMarker("boat"), nullptr);
    EXPECT_EQ(map->markerClip.getMarkerCount(), 0);
    hand.tap(origin + QPointF(103, 103));
    EXPECT_EQ(takeEvents(), "startPanning stopPanning");
}

TEST_F(OverlaysTest, MarkerEventsOfAnyLayerReachTheMap)
{
    // The using declaration makes the click handler callable from the test.
    struct ClickableLayer : MarkerClip {
        using MarkerClip::MarkerClip;
        using MarkerClip::onMarkerClick;
    } layer(*map, device.clock);
    QString heard;
    QObject::connect(map.get(), &Map::markerEvent, [&](const MarkerEvent &event) {
        heard += event.typeText() + u' ' + event.marker->objectName() + u' ' + event.location.toString(0);
    });
    // The marker isn't on the layer yet, so this click has no location and isn't reported. The
    // same call after attachMarker is.
    layer.onMarkerClick(&marker);
    layer.attachMarker(&marker, {1, 2});
    layer.onMarkerClick(&marker);
    EXPECT_EQ(heard, "markerClick boat 1,2");
}

TEST_F(OverlaysTest, LinesComeAndGoByIdAndSkipPointsThatAreNone)
{
    lines->addPolyline({"a", {at(0, 50), at(300, 50), {qQNaN(), 0}, {0, qInf()}, at(0, 200)}});
    // Doesn't replace the first line: both are drawn, but the id now belongs to this one.
    lines->addPolyline({"a", {at(0, 90), at(300, 90)}, 3, 0x0000FF});
    device.settle();
    EXPECT_EQ(pixel({150, 90}), blue);
    lines->removePolyline("a");
    // The id was used up by the call before, so this one does nothing and the first line stays
    // until all are removed.
    lines->removePolyline("a");
    device.settle();
    EXPECT_EQ(pixel({150, 50}), red);
    EXPECT_EQ(pixel({150, 90}), white);
    lines->removePolylines();
    device.settle();
    EXPECT_EQ(pixel({150, 50}), white);
}

TEST_F(OverlaysTest, ALineThickensDuringAZoomUnlessItsScaleModeSaysNo)
{
    lines->addPolyline({"scaled", {at(0, 110), at(300, 110)}});
    lines->addPolyline(
        {.id = "kept", .locationsArray = {at(0, 130), at(300, 130)}, .scaleMode = Polyline::ScaleMode::None});
    device.settle();
    // Keeps the zoom under way, so the lines are stretched and not yet drawn anew.
    map->grid.prepareForZooming();
    map->setZoom(5);
    device.settle();
    // Two levels multiply distances from the centre by 4: the line at 110 moves to 120 - 10 * 4 =
    // 80, the one at 130 to 160. Six pixels further down the first is still coloured, because it
    // has thickened, and the second is not.
    EXPECT_EQ(pixel({160, 80}), red);
    EXPECT_NE(pixel({160, 86}), white);
    EXPECT_NE(pixel({160, 160}), white);
    EXPECT_EQ(pixel({160, 166}), white);
}

TEST_F(OverlaysTest, ALineFarAwayIsDrawnWhenTheMapJumpsToIt)
{
    lines->addPolyline({"far", {{-40, 149}, {-40, 151}}});
    device.settle();
    map->setCenterZoom({-40, 150}, 8);
    device.settle();
    EXPECT_EQ(pixel(center), red);
    // The jump of five levels must not stretch the line by 32, so 4 pixels off the centre the map
    // is bare.
    EXPECT_EQ(pixel(center + QPointF(0, 4)), white);
}

} // namespace

} // namespace gravlo
