#include "drive/device/Hand.h"
#include "support/Scenario.h"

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
    wait(20s);
    EXPECT_EQ(rate(), 60);
    hand().release(openWater);
    wait(4999ms);
    EXPECT_EQ(rate(), 60);
    wait(1ms);
    EXPECT_EQ(rate(), 0.2);
    EXPECT_FALSE(device().frames.isTicking());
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
    hand().tap(openWater);
    EXPECT_EQ(rate(), 60);
}

TEST_F(GovernorTest, EconomyToastFadesByItselfAtTheLowerRate)
{
    launchToMainScreen();
    run("battery 0.1 not charging");
    run("event activate");
    EXPECT_EQ(rate(), 40);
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
    EXPECT_FALSE(device().frames.isTicking());
}

TEST_F(GovernorTest, ADialogThatWaitsForTypingHoldsTheRateAndAStatusDialogDoesNot)
{
    launchToMainScreen();
    run("open dialog setDestination");
    wait(20s);
    EXPECT_EQ(rate(), 60);

    run("open dialog veskPosition");
    wait(5s);
    EXPECT_EQ(rate(), 0.2);
    EXPECT_EQ(state("dialog"), "veskPosition");
}

} // namespace
} // namespace pelorin
