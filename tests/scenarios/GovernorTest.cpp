/*
 * Checks how the frame rate follows touches, wheels, dialogs, economy mode and the background: 60
 * while in use, 0.2 when idle. Tests launch, clear the screen with Back, act, then move the clock
 * to just before and exactly onto a limit. The idle time counts from the last touch, so the wait
 * that measures it must follow the release directly.
 */
#include "drive/device/Hand.h"
#include "support/Scenario.h"

#include <random>

namespace pelorin {
namespace {

struct GovernorTest : Scenario {
    double rate() { return state("frameRate").toDouble(); }

    /// Launches, and goes back to a main screen on which nothing is open.
    void launchToMainScreen()
    {
        launch();
        wait(2s);
        back();
    }

    const QPointF openWater{540, 1800};
};

TEST_F(GovernorTest, IdlesFiveSecondsAfterTheLastTouchAndThenRunsNoFrame)
{
    launchToMainScreen();
    hand().press(openWater);
    // Four times the idle time passes with the finger down, so a resting finger alone must hold
    // the rate.
    wait(20s);
    EXPECT_EQ(rate(), 60);
    hand().release(openWater);
    wait(4999ms);
    EXPECT_EQ(rate(), 60);
    // 4999 ms and this one make exactly five seconds, the moment the rate drops.
    wait(1ms);
    EXPECT_EQ(rate(), 0.2);
    EXPECT_FALSE(device().frames.isTicking());
}

TEST_F(GovernorTest, AQuickDoubleTouchHoldsTheRateOnlyWhileTheFingerIsDown)
{
    launch();
    run("wait 1500");
    run("key back");
    run("wait 6000");
    // The second press counts, 70 ms after the first; its release, 70 ms after the last, does not.
    run("drag 600 1500 600 1500 40");
    run("wait 30");
    run("drag 600 1500 600 1500 40");
    run("wait 600000");
    EXPECT_EQ(rate(), 0.2);
}

TEST_F(GovernorTest, IdlesFiveSecondsAfterTheLastFingerLiftsWhateverTheTouchesBefore)
{
    // The fixed seed makes a failing sequence come back on the next run with the same standard
    // library. A sequence has one to eight touches; one gap in four is long, and the rest fall
    // around the thresholds below.
    std::mt19937 chance(7);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(chance);
    };
    // Within 70 ms a press is dropped, within 100 ms a release is ignored, within 250 ms one ends the press.
    const auto gap = [&] { return Millis(between(0, 3) == 0 ? between(200, 1500) : between(0, 130)); };
    // Open water below the panel, where a tap finds nothing to open.
    const auto place = [&] { return QPointF(between(200, 1000), between(1480, 1880)); };
    launchToMainScreen();
    for (int sequence = 0; sequence < 30; ++sequence) {
        const int touches = between(1, 8);
        for (int touch = 0; touch < touches; ++touch) {
            const QPointF at = place();
            hand().press(at);
            switch (between(0, 3)) {
            case 0: // a tap, or a bouncing contact
                wait(Millis(between(0, 60)));
                break;
            case 1: // a drag
                hand().slide(at, place(), Millis(between(20, 900)));
                break;
            case 2: // a finger that rests
                wait(Millis(between(300, 7000)));
                EXPECT_EQ(rate(), 60) << "sequence " << sequence << ", touch " << touch;
                break;
            default: // a double tap
                wait(Millis(between(20, 80)));
                hand().release(at);
                wait(Millis(between(20, 150)));
                hand().press(at);
                wait(Millis(between(20, 80)));
                break;
            }
            hand().release(at);
            // No gap follows the last touch, so that the 4999 ms below start at its release.
            if (touch + 1 < touches)
                wait(gap());
        }
        wait(4999ms);
        EXPECT_EQ(rate(), 60) << "sequence " << sequence;
        wait(1ms);
        // A dialog opened by a stray tap could hold the rate by itself and make the next check say
        // nothing about touches.
        ASSERT_EQ(dialog(), "off");
        EXPECT_EQ(rate(), 0.2) << "sequence " << sequence;
        // The next sequence begins after a random spell of idling.
        wait(Millis(between(0, 20000)));
    }
}

TEST_F(GovernorTest, AWheelWakesItAsATouchDoes)
{
    launchToMainScreen();
    wait(6s);
    ASSERT_EQ(rate(), 0.2);
    run("wheel 540 1800 0 -1");
    EXPECT_EQ(rate(), 60);
}

TEST_F(GovernorTest, StaysLowInTheBackgroundUntilATapShowsThatTheAppIsInFront)
{
    launchToMainScreen();
    run("event deactivate");
    wait(10s);
    EXPECT_EQ(rate(), 0.01);
    // No activate event has been sent: the tap alone has to bring the rate back.
    hand().tap(openWater);
    EXPECT_EQ(rate(), 60);
}

TEST_F(GovernorTest, EconomyToastFadesByItselfAtTheLowerRate)
{
    launchToMainScreen();
    run("battery 0.1 not charging");
    run("event activate");
    EXPECT_EQ(rate(), 40);
    // With the 150 ms below this makes 5750 ms, so the toast goes between 5.6 and 5.75 seconds,
    // with no touch to help it.
    wait(5600ms);
    EXPECT_EQ(toast(), "Economy mode activated");
    wait(150ms);
    EXPECT_EQ(toast(), "");
}

TEST_F(GovernorTest, WaitingForTheConfigurationRunsNoFrames)
{
    service.fail(Route::Configuration);
    launch();
    wait(2s);
    EXPECT_EQ(state("indicator"), "checkversion");
    EXPECT_FALSE(isVisible("veskClip"));
    // The retries go on in this state, but no frame may run for them.
    EXPECT_FALSE(device().frames.isTicking());
}

TEST_F(GovernorTest, ADialogThatWaitsForTypingHoldsTheRateAndAStatusDialogDoesNot)
{
    launchToMainScreen();
    run("open dialog setDestination");
    wait(20s);
    EXPECT_EQ(rate(), 60);

    // The typing dialog held the rate for 20 seconds untouched. Its hold must end when another
    // dialog takes its place, or the rate would stay at 60.
    run("open dialog veskPosition");
    wait(5s);
    EXPECT_EQ(rate(), 0.2);
    EXPECT_EQ(state("dialog"), "veskPosition");
}

} // namespace
} // namespace pelorin
