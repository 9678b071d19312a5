/*
 * Runs timers, frame loops and tweens on the virtual time of a scripted device and checks the
 * moment and order of what they call. device.wait() moves that time on, so seconds pass without
 * real waiting. Actions made by note() append a mark to the shared trace, and one comparison of it
 * shows which of them ran, how often and in what order.
 */
#include "drive/device/ScriptedDevice.h"
#include "platform/Tween.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

struct ClockTest : testing::Test {
    drive::ScriptedDevice device;
    QObject owner;
    QString trace;

    Action note(char mark)
    {
        return [this, mark] { trace += QLatin1Char(mark); };
    }
};

TEST_F(ClockTest, RunsActionsByMomentThenByArming)
{
    // The marks b, c and d fall due together at 200 ms and run as they were armed, though one
    // comes from a Timer and two from the clock itself. The mark a is armed last but is due first.
    Timer timer(device.clock);
    device.clock.after(200ms, &owner, note('b'));
    timer.start(200ms, note('c'));
    device.clock.after(200ms, &owner, note('d'));
    device.clock.after(100ms, &owner, note('a'));

    device.wait(199ms);
    EXPECT_EQ(trace, "a");
    device.wait(1ms);
    EXPECT_EQ(trace, "abcd");
}

TEST_F(ClockTest, ActionsDieWithTheirOwner)
{
    {
        const QObject shortLived;
        Timer timer(device.clock);
        device.clock.after(1ms, &shortLived, note('x'));
        timer.start(1ms, note('x'));
    }
    auto repeating = std::make_unique<Timer>(device.clock);
    repeating->startRepeating(10ms, [&] {
        trace += u'r';
        // The third run destroys the timer from within its own action. A fourth mark in the second
        // that follows would show that it lived on.
        if (trace.size() == 3)
            repeating.reset();
    });

    device.wait(1s);
    EXPECT_EQ(trace, "rrr");
}

TEST_F(ClockTest, FramesKeepTheGovernedRate)
{
    int frames = 0;
    FrameLoop loop(device.frames);
    loop.start([&] { ++frames; });
    // The rate changes while the loop runs: ten seconds at 60 frames a second give 600, and at 0.2
    // give 2.
    for (const auto &[rate, expected] : {std::pair{60.0, 600}, {0.2, 2}, {40.0, 400}}) {
        device.frames.setRate(rate);
        frames = 0;
        device.wait(10s);
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(ClockTest, TweenWaitsEasesOutAndEndsExactly)
{
    double value = -1;
    Tween tween(device.frames);
    tween.start(
        {.from = 10, .to = 20, .duration = 700ms, .delay = 200ms}, [&](double v) { value = v; }, note('d'));

    device.wait(190ms);
    EXPECT_EQ(value, -1);
    // Now 550 ms have passed, 350 of them after the delay: half of the duration. A steady pace
    // would give 15.
    device.wait(360ms);
    EXPECT_NEAR(value, 19.69, 0.03);
    device.wait(400ms);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(trace, "d");
    EXPECT_FALSE(tween.isActive());
}

TEST_F(ClockTest, TweenMayBeDestroyedByItsLastStep)
{
    auto tween = std::make_unique<Tween>(device.frames);
    tween->start(
        {}, [&](double) { tween.reset(); }, note('x'));
    device.wait(1s);
    EXPECT_EQ(trace, "");
}

TEST_F(ClockTest, TimersAndTweensMayOutliveTheirClocks)
{
    // As a flash does on a view that the artwork made, which may be deleted after the device.
    auto clock =
        std::make_unique<drive::VirtualClock>(QDateTime::fromString("2024-03-05T09:00:00Z", Qt::ISODate), 1);
    auto frames = std::make_unique<FrameClock>(*clock);
    Timer timer(*clock);
    Tween tween(*frames);
    timer.start(1s, note('t'));
    tween.start(
        {.duration = 1s}, [](double) {}, note('w'));
    frames.reset();
    clock.reset();

    // Losing the clocks ends what was under way, and a later start has no effect.
    EXPECT_FALSE(timer.isActive());
    EXPECT_FALSE(tween.isActive());
    timer.start(1s, note('t'));
    tween.start({.duration = 1s}, [](double) {});
    EXPECT_FALSE(timer.isActive() || tween.isActive());
    EXPECT_EQ(trace, "");
}

} // namespace
} // namespace pelorin
