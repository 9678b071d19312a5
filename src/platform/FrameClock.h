#pragma once

#include "platform/Clock.h"

#include <memory>

namespace pelorin {

/// Ticks at the governed frame rate while something listens, and not at all otherwise.
///
/// A loop may outlive its clock: a view that the artwork made may be deleted after the device has gone.
class FrameClock
{
public:
    explicit FrameClock(Clock &clock);
    Q_DISABLE_COPY_MOVE(FrameClock)

    Clock &clock() const { return clock_; }

    /// Something listens.
    bool isTicking() const { return timer_.isActive(); }
    double rate() const { return rate_; }
    /// Frames per second; takes effect from the next frame, which is timed anew.
    void setRate(double rate);

private:
    friend class FrameLoop;

    quint64 add(Action listener);
    void remove(quint64 id);
    void restart();
    void armNextFrame();
    void tick();

    Clock &clock_;
    Timer timer_;
    double rate_ = 60;
    std::chrono::duration<double, std::milli> nextFrame_{};
    std::map<quint64, Action> listeners_;
    quint64 lastId_ = 0;
    /// What the loops hold, so that they know when the clock has gone.
    const std::shared_ptr<FrameClock *> handle_ = std::make_shared<FrameClock *>(this);
};

/// Runs an action on every frame from the next one on, until it is stopped or destroyed.
///
/// The action may restart, stop or destroy any loop, its own included. Once its clock has gone, the loop
/// is inactive, and starting it does nothing.
class FrameLoop
{
public:
    explicit FrameLoop(FrameClock &frames);
    ~FrameLoop();
    Q_DISABLE_COPY_MOVE(FrameLoop)

    void start(Action action);
    void stop();
    bool isActive() const { return id_ != 0 && !frames_.expired(); }
    /// Null once the clock has gone.
    FrameClock *frames() const;

private:
    std::weak_ptr<FrameClock *> frames_;
    quint64 id_ = 0;
};

} // namespace pelorin
