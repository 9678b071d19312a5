#pragma once

#include "platform/FrameClock.h"

#include <QEasingCurve>

namespace pelorin {

class View;

/// Moves one value over time, a step a frame. Starting it again replaces the running motion; once the
/// frame clock has gone, starting it does nothing.
class Tween
{
public:
    struct Motion {
        double from = 0;
        double to = 1;
        Millis duration{};
        Millis delay{};
        QEasingCurve::Type easing = QEasingCurve::OutExpo;
    };

    explicit Tween(FrameClock &frames);

    /// Hands each frame's value to \a apply, the last one exactly `to`, and then runs \a done.
    /// Either may restart, stop or destroy the tween; \a done is then left out.
    void start(const Motion &motion, std::function<void(double)> apply, Action done = {});
    /// Takes the opacity of \a view from where it stands to \a opacity.
    void fade(const View &view, double opacity, Millis duration, Action done = {});
    /// Leaves the value where it stands.
    void stop();
    bool isActive() const { return loop_.isActive(); }

private:
    struct Run;
    void step(const std::shared_ptr<const Run> &run);

    FrameLoop loop_;
    std::shared_ptr<void> running_;
};

} // namespace pelorin
