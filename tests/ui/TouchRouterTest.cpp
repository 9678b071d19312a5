/*
 * Presses and releases at a touch router in scripted time and counts the taps that reach the main
 * screen layer. The router keeps its state from one isTap call to the next within a test, so both
 * the order of the calls and the pause before each press matter.
 */
#include "ui/touch/TouchRouter.h"

#include "drive/device/Hand.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

struct TouchRouterTest : testing::Test {
    TouchRouterTest()
    {
        // Claims every point, so a tap that no other layer takes is counted here.
        router.setLayer(TapLayer::MainScreen, {[](QPointF) { return true; }, [this](QPointF) { ++taps; }});
        router.addMainHandlers();
    }

    bool isTap(Millis pause, Millis held, QPointF travel = {})
    {
        const QPointF start(200, 200);
        taps = 0;
        device.wait(pause);
        hand.press(start);
        device.wait(held);
        hand.release(start + travel);
        return taps == 1;
    }

    drive::ScriptedDevice device;
    drive::Hand hand{device};
    TouchRouter router{device.clock, device.surface};
    int taps = 0;
};

TEST_F(TouchRouterTest, TapIsShortAndStaysNear)
{
    // Each axis is held to 100 by itself: {99, -99} is about 140 away in a straight line and still
    // taps.
    EXPECT_TRUE(isTap(1s, 299ms, {99, -99}));
    EXPECT_FALSE(isTap(1s, 300ms));
    EXPECT_FALSE(isTap(1s, 50ms, {100, 0}));
    EXPECT_FALSE(isTap(1s, 50ms, {0, -100}));
}

TEST_F(TouchRouterTest, QuickSecondReleaseIsNoTap)
{
    ASSERT_TRUE(isTap(1s, 50ms));
    // This release comes 50 + 49 = 99 ms after the last one.
    EXPECT_FALSE(isTap(50ms, 49ms));
    EXPECT_TRUE(router.ismousedown()) << "a bounce leaves the press under way";
    EXPECT_FALSE(isTap(200ms, 49ms));
    EXPECT_FALSE(router.ismousedown());
    EXPECT_TRUE(isTap(200ms, 50ms));
}

TEST_F(TouchRouterTest, DragMayWithholdTheTap)
{
    // Runs during the press, so a release that would otherwise tap does nothing.
    QObject::connect(&router, &TouchRouter::pressAccepted, &router, &TouchRouter::withholdTap);
    EXPECT_FALSE(isTap(1s, 50ms));
}

TEST_F(TouchRouterTest, OnlyTheFirstLayerThatClaimsATapSeesIt)
{
    QString seen;
    router.setLayer(TapLayer::Dialog, {[](QPointF) { return true; }, [&](QPointF) { seen += "dialog"; }});
    router.setLayer(TapLayer::Picker, {[](QPointF) { return false; }, [&](QPointF) { seen += "picker"; }});

    // False because isTap counts main screen taps only, and the dialog has claimed this one.
    EXPECT_FALSE(isTap(1s, 50ms));
    EXPECT_EQ(seen, "dialog");
    EXPECT_TRUE(router.isCovered(TapLayer::Drawer));
    EXPECT_FALSE(router.isCovered(TapLayer::Dialog));
}

} // namespace
} // namespace pelorin
