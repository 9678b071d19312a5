/*
 * Checks touch handling across layers and in scrolling content: who takes a tap or a Back, how a
 * dragged form moves, and how wheel and touchpad input move a list. Positions are read as surface
 * rectangles before and after a gesture, so the checks compare distances, not fixed places.
 * Scrolling tests first assert that there is enough range, since a short one would stop the
 * movement early.
 */
#include "drive/device/Hand.h"
#include "drive/device/ScriptedDevice.h"
#include "support/SignIn.h"

namespace pelorin {
namespace {

struct TouchKitTest : SignInScenario {
    QRectF rect(const QString &path) { return hand().find(path).surfaceRect(); }
    double opacity(const QString &path) { return run("view " + path).value("opacity").toDouble(); }
    QString picker() { return state("picker").toString(); }
    void showEconomyToast()
    {
        run("battery 0.1 not charging");
        run("event activate");
        ASSERT_EQ(toast(), "Economy mode activated");
    }
};

TEST_F(TouchKitTest, ToastTakesATapBeforeThePickerAndBackWalksDownTheLayers)
{
    launchToMainScreen();
    int leftToPlatform = 0;
    QObject::connect(&device().surface, &Surface::backLeftToPlatform, [&] { ++leftToPlatform; });
    run("open dialog vesselDetails");
    tap("bRole");
    ASSERT_EQ(picker(), "role");
    // The toast now lies over the picker, which lies over the form, so three layers compete for
    // the next tap.
    showEconomyToast();

    tap("scrollListClip.clip1");
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(picker(), "role") << "the tap that hides a toast reaches nothing beneath it";
    tap("scrollListClip.clip1");
    EXPECT_EQ(picker(), "");
    EXPECT_EQ(dialog(), "vesselDetails");
    EXPECT_EQ(text("role_text"), "Captain/Owner");

    tap("bRole");
    back();
    EXPECT_EQ(picker(), "");
    EXPECT_EQ(dialog(), "vesselDetails") << "Back in a picker returns to its form";
    back();
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(leftToPlatform, 0);
    // Nothing is left to close, so this third Back is the first to reach the platform.
    back();
    EXPECT_EQ(leftToPlatform, 1);
}

TEST_F(TouchKitTest, ABodyFollowsTheFingerGivesHalfWayAtItsEndAndGlidesBack)
{
    // The small screen makes the form taller than its window, which leaves it something to scroll.
    options.device.size = {640, 360};
    options.device.dpi = 160;
    launchToMainScreen();
    run("open dialog vesselDetails");
    const double top = rect("scrollClipInside").top();
    // The content can move by its own height less that of the window showing it.
    const double range = rect("scrollClipInside").height() - rect("scrollClip").height();
    ASSERT_GT(range, 150);

    hand().drag({320, 250}, {320, 150}, 200ms);
    EXPECT_DOUBLE_EQ(rect("scrollClipInside").top(), top - 100) << "the content keeps to the finger";
    EXPECT_EQ(opacity("positionBar"), 1);
    wait(3s);
    const double glided = top - rect("scrollClipInside").top();
    // The finger moved it 100 pixels, so anything above 120 comes from the throw, which must still
    // stop within the range.
    EXPECT_GT(glided, 120) << "a throw carries the content on";
    EXPECT_LE(glided, range);
    EXPECT_EQ(opacity("positionBar"), 0);

    const QPointF from(320, 100);
    // The first part of the drag brings the content back to its top, and the remaining 80 pixels
    // lie past the end, where half of them, 40, show as movement.
    const QPointF beyond = from + QPointF(0, glided + 80);
    hand().press(from);
    hand().slide(from, beyond, 300ms);
    wait(100ms);
    EXPECT_NEAR(rect("scrollClipInside").top(), top + 40, 1) << "past its end the content gives half the way";
    hand().release(beyond);
    // The content has returned exactly to its top by 320 ms after the release.
    wait(320ms);
    EXPECT_DOUBLE_EQ(rect("scrollClipInside").top(), top);
}

TEST_F(TouchKitTest, APressWithinTheHoldAreaMovesNothingAndIsATap)
{
    options.device.size = {640, 360};
    options.device.dpi = 160;
    launchToMainScreen();
    run("open dialog vesselDetails");
    const double top = rect("scrollClipInside").top();
    const QPointF name = rect("bVesselName").center();
    wait(1s);

    hand().press(name);
    // Nine pixels stay within the hold area: the form does not follow, and the release still
    // counts as a tap on the button where the press began.
    hand().slide(name, name - QPointF(0, 9), 100ms);
    EXPECT_DOUBLE_EQ(rect("scrollClipInside").top(), top);
    hand().release(name - QPointF(0, 9));
    wait(400ms);
    EXPECT_EQ(dialog(), "setVesselName");
}

TEST_F(TouchKitTest, AWheelOrATouchpadMovesTheListUnderThePointerWithinItsEnds)
{
    launchToMainScreen();
    run("open dialog getVeskUniqueID");
    tap("bFlag");
    ASSERT_EQ(picker(), "flag");
    const QPointF over = rect("scrollListClip.listClip").center();
    const QString at = QString("%1 %2 ").arg(over.x()).arg(over.y());
    const auto top = [&] { return rect("scrollListClip.listClipInside").top(); };
    const double start = top();
    const double range =
        rect("scrollListClip.listClipInside").height() - rect("scrollListClip.listClip").height();
    // Ten wheel steps and a touchpad move must fit without touching an end, or the distances below
    // would be cut short.
    ASSERT_GT(range, 1000);

    for (int step = 0; step < 10; ++step)
        run("wheel " + at + "0 -1");
    const double wheeled = start - top();
    EXPECT_GT(wheeled, 200);
    EXPECT_EQ(opacity("scrollListClip.positionBar"), 1);
    run("touchpad " + at + "0 40");
    // A touchpad moves the list by its own pixel count, here 40 back towards the start, while a
    // wheel step is turned into a larger distance.
    EXPECT_NEAR(start - top(), wheeled - 40, 1);
    wait(2s);
    EXPECT_EQ(opacity("scrollListClip.positionBar"), 0) << "the bar fades as after a throw";

    run("wheel " + at + "0 -1000");
    // A thousand steps go far beyond the end, and the list stops exactly at it, without the give
    // that a finger gets.
    EXPECT_DOUBLE_EQ(start - top(), range);
    run("wheel " + at + "0 -1");
    EXPECT_DOUBLE_EQ(start - top(), range) << "at its end the list stays there";
    run("wheel " + at + "0 1000");
    EXPECT_DOUBLE_EQ(top(), start);

    // The point lies in the corner of the screen, outside the list, though the picker is still
    // open.
    run("wheel 5 5 0 -3");
    EXPECT_DOUBLE_EQ(top(), start) << "nothing moves that is not under the pointer";
    EXPECT_EQ(picker(), "flag");
}

} // namespace
} // namespace pelorin
