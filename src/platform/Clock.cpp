/*
 * Pending actions sit in a map sorted by due moment and then by serial number, so the first entry
 * is the next to run. A timer holds a ticket into that map and reaches the clock through a weak
 * handle that expires with it.
 */
#include "platform/Clock.h"

namespace pelorin {

void Clock::after(Millis delay, const QObject *owner, Action action)
{
    enqueue(sinceLaunch() + delay, [alive = QPointer(owner), action = std::move(action)] {
        if (alive)
            action();
    });
}

std::optional<Millis> Clock::nextDue() const
{
    if (queue_.empty())
        return std::nullopt;
    return queue_.begin()->first.first;
}

void Clock::runNext()
{
    // Taken out before it runs, so the action may arm or cancel others. The queue must not be
    // empty.
    const Action action = std::move(queue_.extract(queue_.begin()).mapped());
    queueChanged();
    action();
}

Clock::Ticket Clock::enqueue(Millis due, Action action)
{
    // A past moment is raised to the present: at 500 ms, a delay of -200 is filed under 500.
    const Ticket ticket{std::max(due, sinceLaunch()), ++issued_};
    queue_.emplace(ticket, std::move(action));
    queueChanged();
    return ticket;
}

void Clock::cancel(Ticket ticket)
{
    // Held until the queue is whole again: what the action captured may own further timers.
    const auto cancelled = queue_.extract(ticket);
    queueChanged();
}

Timer::Timer(Clock &clock)
    : clock_(clock.handle_)
{}

Timer::~Timer()
{
    stop();
}

void Timer::start(Millis delay, Action action)
{
    stop();
    Clock *clock = this->clock();
    if (!clock)
        return;
    ticket_ = clock->enqueue(clock->sinceLaunch() + delay, [this, action = std::move(action)] {
        ticket_.reset();
        action();
    });
}

void Timer::startRepeating(Millis period, Action action)
{
    start(period, [this, period, action = std::move(action)] {
        // Armed before the action runs, so that the action can stop or destroy the timer.
        startRepeating(period, action);
        action();
    });
}

void Timer::stop()
{
    const auto ticket = std::exchange(ticket_, std::nullopt);
    if (Clock *clock = this->clock(); clock && ticket)
        clock->cancel(*ticket);
}

Clock *Timer::clock() const
{
    const auto handle = clock_.lock();
    return handle ? *handle : nullptr;
}

} // namespace pelorin
