#pragma once

#include "platform/Clock.h"

namespace pelorin {

/// Ticks at the governed frame rate while something listens, and not at all otherwise.
class FrameClock
{
public:
    explicit FrameClock(Clock &clock);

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
};

/// Runs an action on every frame from the next one on, until it is stopped or destroyed.
///
/// The action may restart, stop or destroy any loop, its own included.
class FrameLoop
{
public:
    explicit FrameLoop(FrameClock &frames);
    ~FrameLoop();
    Q_DISABLE_COPY_MOVE(FrameLoop)

    void start(Action action);
    void stop();
    bool isActive() const { return id_ != 0; }

private:
    FrameClock &frames_;
    quint64 id_ = 0;
};

} // namespace pelorin
