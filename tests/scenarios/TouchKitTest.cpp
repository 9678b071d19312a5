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
    back();
    EXPECT_EQ(leftToPlatform, 1);
}

TEST_F(TouchKitTest, ABodyFollowsTheFingerGivesHalfWayAtItsEndAndGlidesBack)
{
    options.device.size = {640, 360};
    options.device.dpi = 160;
    launchToMainScreen();
    run("open dialog vesselDetails");
    const double top = rect("scrollClipInside").top();
    const double range = rect("scrollClipInside").height() - rect("scrollClip").height();
    ASSERT_GT(range, 150);

    hand().drag({320, 250}, {320, 150}, 200ms);
    EXPECT_DOUBLE_EQ(rect("scrollClipInside").top(), top - 100) << "the content keeps to the finger";
    EXPECT_EQ(opacity("positionBar"), 1);
    wait(3s);
    const double glided = top - rect("scrollClipInside").top();
    EXPECT_GT(glided, 120) << "a throw carries the content on";
    EXPECT_LE(glided, range);
    EXPECT_EQ(opacity("positionBar"), 0);

    const QPointF from(320, 100);
    const QPointF beyond = from + QPointF(0, glided + 80);
    hand().press(from);
    hand().slide(from, beyond, 300ms);
    wait(100ms);
    EXPECT_NEAR(rect("scrollClipInside").top(), top + 40, 1) << "past its end the content gives half the way";
    hand().release(beyond);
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
    hand().slide(name, name - QPointF(0, 9), 100ms);
    EXPECT_DOUBLE_EQ(rect("scrollClipInside").top(), top);
    hand().release(name - QPointF(0, 9));
    wait(400ms);
    EXPECT_EQ(dialog(), "setVesselName");
}

} // namespace
} // namespace pelorin
