#include "platform/FrameClock.h"

namespace pelorin {

FrameClock::FrameClock(Clock &clock)
    : clock_(clock)
    , timer_(clock)
{}

void FrameClock::setRate(double rate)
{
    if (std::exchange(rate_, rate) != rate && timer_.isActive())
        restart();
}

quint64 FrameClock::add(Action listener)
{
    listeners_.emplace(++lastId_, std::move(listener));
    if (!timer_.isActive())
        restart();
    return lastId_;
}

void FrameClock::remove(quint64 id)
{
    const auto removed = listeners_.extract(id);
    if (listeners_.empty())
        timer_.stop();
}

void FrameClock::restart()
{
    nextFrame_ = clock_.sinceLaunch();
    armNextFrame();
}

void FrameClock::armNextFrame()
{
    // The fraction of a millisecond is carried over, so that the rate is exact; missed frames are not.
    const Millis now = clock_.sinceLaunch();
    const auto period = 1000.0ms / rate_;
    nextFrame_ += period;
    if (nextFrame_ <= now)
        nextFrame_ = now + period;
    timer_.start(std::max(1ms, std::chrono::round<Millis>(nextFrame_) - now), [this] { tick(); });
}

void FrameClock::tick()
{
    armNextFrame();
    const quint64 last = lastId_;
    for (auto it = listeners_.begin(); it != listeners_.end() && it->first <= last;) {
        const auto [id, listener] = *it;
        listener();
        it = listeners_.upper_bound(id);
    }
}

FrameLoop::FrameLoop(FrameClock &frames)
    : frames_(frames.handle_)
{}

FrameLoop::~FrameLoop()
{
    stop();
}

void FrameLoop::start(Action action)
{
    FrameClock *frames = this->frames();
    if (!frames)
        return;
    // Added before the old one goes, so that a restart does not put the next frame off.
    if (const quint64 old = std::exchange(id_, frames->add(std::move(action))))
        frames->remove(old);
}

void FrameLoop::stop()
{
    const quint64 id = std::exchange(id_, 0);
    if (FrameClock *frames = this->frames(); frames && id)
        frames->remove(id);
}

FrameClock *FrameLoop::frames() const
{
    const auto handle = frames_.lock();
    return handle ? *handle : nullptr;
}

} // namespace pelorin
