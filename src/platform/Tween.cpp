/*
 * Works out a motion's value from the frame clock's time at each frame. start() puts the motion
 * and its callbacks into a Run that the frame loop's callback shares, and step() applies the value
 * for the time gone by. running_ holds a token for the current motion, which start() replaces and
 * stop() drops.
 */
#include "platform/Tween.h"

#include "platform/View.h"

#include <cmath>

namespace pelorin {

struct Tween::Run {
    Motion motion;
    Millis begin;
    std::function<void(double)> apply;
    Action done;
};

Tween::Tween(FrameClock &frames)
    : loop_(frames)
{}

void Tween::start(const Motion &motion, std::function<void(double)> apply, Action done)
{
    const FrameClock *frames = loop_.frames();
    if (!frames)
        return;
    running_ = std::make_shared<bool>();
    const auto run = std::make_shared<const Run>(
        Run{motion, frames->clock().sinceLaunch() + motion.delay, std::move(apply), std::move(done)});
    loop_.start([this, run] { step(run); });
}

void Tween::fade(const View &view, double opacity, Millis duration, Action done)
{
    start(
        {.from = view.opacity(), .to = opacity, .duration = duration},
        [view](double value) { view.setOpacity(value); }, std::move(done));
}

void Tween::stop()
{
    running_.reset();
    loop_.stop();
}

void Tween::step(const std::shared_ptr<const Run> &run)
{
    const Motion &motion = run->motion;
    const Millis elapsed = loop_.frames()->clock().sinceLaunch() - run->begin;
    if (elapsed < 0ms)
        return;
    // A zero duration fails this test at once, so it goes straight to the end and never divides by
    // zero.
    if (elapsed < motion.duration) {
        const double progress = double(elapsed.count()) / double(motion.duration.count());
        run->apply(std::lerp(motion.from, motion.to, QEasingCurve(motion.easing).valueForProgress(progress)));
        return;
    }

    // The loop stops before the last apply(), since stopping it afterwards would end a motion that
    // apply() had just started.
    loop_.stop();
    // Expires when apply() restarts, stops or destroys the tween, so this tells without touching
    // the tween whether done() may still run.
    const std::weak_ptr<void> stillMine = running_;
    run->apply(motion.to);
    if (run->done && !stillMine.expired())
        run->done();
}

} // namespace pelorin
