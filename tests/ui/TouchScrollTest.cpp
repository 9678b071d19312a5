/*
 * Drives a scroller over drawn QML items with a hand, in scripted time and frames, and reads back
 * its offset, the content's y and the position bar. The rows are 1000 units high in a window of
 * 200, so the offset runs from 0 to 800, and y is its negative. Distances given to pull and flick
 * are in units, which the tests double into surface pixels.
 */
#include "ui/tovakit/utils/scroll/TouchScroll.h"

#include "WidgetTest.h"

namespace pelorin {
namespace {

/// A window of 200 x 200 units at twice its size, over 25 rows of 40.
class TouchScrollTest : public WidgetTest
{
protected:
    TouchScroll &scroller(TouchScroll::Settings settings = {})
    {
        // Destroys the previous scroller first, so a reference to it or a connection from it ends
        // here; the new one starts at offset 0.
        return scroll.emplace(device.surface, device.frames, window, content, std::move(settings));
    }

    /// Presses, moves the finger down by \a units and rests there.
    void pull(double units)
    {
        hand.press(start);
        hand.slide(start, start + QPointF(0, 2 * units), 100ms);
        device.wait(200ms);
    }
    void letGo() { hand.release(device.surface.pointer()); }
    // Has no rest before the release, unlike pull, so the content is thrown.
    void flick(double units) { hand.drag(start, start + QPointF(0, 2 * units), 96ms); }

    const QPointF start{200, 300};
    View window = draw(R"(Item {
        width: 200; height: 200; clip: true; scale: 2; transformOrigin: Item.TopLeft
        Column {
            objectName: "content"
            Repeater { model: 25; Item { objectName: "clip" + (index + 1); width: 200; height: 40 } }
        }
    })");
    View content = window["content"];
    // Declared after the views, so it is destroyed before them.
    std::optional<TouchScroll> scroll;
};

TEST_F(TouchScrollTest, FollowsTheFingerOnceItHasLeftTheHoldArea)
{
    scroller();
    pull(-9);
    EXPECT_EQ(content.y(), 0);
    EXPECT_FALSE(scroll->hasMoved());

    // Once the finger has left the hold area, the offset is its full distance from the press, with
    // nothing taken off for the area, and it still follows back to 3, inside the 9 that did not
    // move it.
    for (const double way : {12.0, 3.0}) {
        hand.move(start - QPointF(0, 2 * way));
        device.wait(20ms);
        EXPECT_EQ(scroll->offset(), way);
    }
    EXPECT_TRUE(scroll->hasMoved());
}

TEST_F(TouchScrollTest, EndsGiveHalfWayAndSpringBack)
{
    scroller().scrollTo(5000);
    pull(-60);
    // scrollTo stops at 800, and half of the 60 pulled beyond it shows: -800 - 30.
    EXPECT_EQ(content.y(), -830);
    EXPECT_TRUE(scroll->isbottom());
    letGo();
    device.wait(330ms);
    EXPECT_EQ(content.y(), -800);

    scroller({.isStickTouch = true});
    pull(60);
    // With isStickTouch the end gives nothing; otherwise y would be 30.
    EXPECT_EQ(content.y(), 0);
}

TEST_F(TouchScrollTest, ThrowGlidesOnShowsTheBarAndThenSleeps)
{
    scroller();
    flick(-96);
    device.wait(100ms);
    EXPECT_GT(scroll->scrollspeed(), 0);
    EXPECT_EQ(window["positionBar"].opacity(), 1);
    // The bar has the window's share of the content: 200 / 1000 of 200 units.
    EXPECT_EQ(window["positionBar"].height(), 40);

    // Stopping takes about 1000 / 1600 = 0.6 s and 1000² / (2 × 1600) = 312 units, which leaves
    // time for the bar to fade.
    device.wait(2s);
    // About 1000 units a second against a resistance of 1600.
    EXPECT_NEAR(scroll->offset(), 96 + 312, 80);
    EXPECT_EQ(scroll->scrollspeed(), 0);
    EXPECT_EQ(window["positionBar"].opacity(), 0);
    EXPECT_FALSE(scroll->ismoving());
}

TEST_F(TouchScrollTest, PressCatchesAThrowAndItsReleaseUndoesTheOvershoot)
{
    scroller().scrollTo(100);
    // The drag alone ends at offset 4, so only the throw can carry the content past the top.
    flick(96);
    device.wait(120ms);
    hand.press(start);
    const double caught = content.y();
    EXPECT_GT(caught, 0);
    device.wait(200ms);
    EXPECT_EQ(content.y(), caught);
    letGo();
    device.wait(330ms);
    EXPECT_EQ(content.y(), 0);
}

TEST_F(TouchScrollTest, SnapsToTheNearestStepOrOnInTheDirectionOfTravel)
{
    int locks = 0;
    QObject::connect(&scroller({.scrollStep = 40}), &TouchScroll::stepLocked, [&] { ++locks; });
    // 95 lies between steps 80 and 120, nearer to 80.
    pull(-95);
    letGo();
    device.wait(340ms);
    // A tap must not leave the snap half done.
    hand.press(start);
    letGo();
    device.wait(700ms);
    EXPECT_EQ(scroll->offset(), 80);
    EXPECT_EQ(locks, 1);

    // 24 pixels are 12 units, from 80 to 92: 80 is nearer, but the travel decides for 120.
    hand.drag(start, start - QPointF(0, 24), 400ms);
    device.wait(700ms);
    EXPECT_EQ(scroll->offset(), 120);
}

TEST_F(TouchScrollTest, AWheelMovesByWholeStepsAndOnlyWhatTakesIt)
{
    int locks = 0;
    QObject::connect(&scroller({.scrollStep = 40}), &TouchScroll::stepLocked, [&] { ++locks; });
    hand.turnWheel(start, -2);
    EXPECT_EQ(scroll->offset(), 80);
    // Two pixels of the surface are a unit here: 15 and 15 units make no step yet, a third does.
    for (const double expected : {80.0, 80.0, 120.0}) {
        hand.swipeTouchpad(start, {0, -30});
        EXPECT_EQ(scroll->offset(), expected);
    }
    EXPECT_EQ(locks, 2);

    // Far more than the 120 units left, so the offset must stop at 0 without overshooting.
    hand.turnWheel(start, 100);
    EXPECT_EQ(scroll->offset(), 0);
    scroller({.accepts = [] { return false; }});
    hand.turnWheel(start, -2);
    EXPECT_EQ(scroll->offset(), 0);
}

TEST_F(TouchScrollTest, OwnerCanRefuseAPressOrPauseADrag)
{
    scroller({.accepts = [] { return false; }});
    pull(-50);
    letGo();
    EXPECT_EQ(content.y(), 0);

    scroller();
    pull(-50);
    scroll->setPauseAll(true);
    hand.slide(start, start + QPointF(0, 40), 100ms);
    EXPECT_EQ(content.y(), -50);
}

TEST_F(TouchScrollTest, StaysInRangeWhenTheWindowGrowsAndOutlivesItsViews)
{
    scroller().scrollTo(800);
    // The range shrinks to 1000 - 300 = 700, and the content follows without waiting for a frame.
    window.setHeight(300);
    EXPECT_EQ(content.y(), -700);

    pull(50);
    // The finger is still down, so both the frames and the release come after the views have gone.
    window.destroy();
    device.wait(100ms);
    letGo();
    EXPECT_FALSE(scroll->ismoving());
}

TEST_F(TouchScrollTest, HandReachesFarRows)
{
    scroller();
    // Last, middle, first: the hand has to scroll both ways to reach them.
    for (const QString &row : QStringList{"clip25", "clip12", "clip1"}) {
        ASSERT_TRUE(hand.tap(row));
        EXPECT_TRUE(window[row].isHit(device.surface.pointer())) << qPrintable(row);
    }
}

} // namespace
} // namespace pelorin
