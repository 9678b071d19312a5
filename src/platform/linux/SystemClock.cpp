/*
 * Tells the time and runs the queued actions from a single-shot timer: queueChanged() arms it for
 * the earliest action, and runDue() runs what is due and arms it again.
 */
#include "platform/linux/SystemClock.h"

#include <QRandomGenerator>

#include <ctime>

namespace pelorin {
namespace {

/// Unlike the monotonic clock, this one counts the time that the device spends suspended.
Millis sinceBoot()
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::floor<Millis>(std::chrono::seconds(time.tv_sec)
                                      + std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace

SystemClock::SystemClock()
    : launch_(sinceBoot())
{
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.callOnTimeout([this] { runDue(); });
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Millis SystemClock::sinceLaunch() const
{
    return sinceBoot() - launch_;
}

double SystemClock::random()
{
    return QRandomGenerator::global()->generateDouble();
}

void SystemClock::queueChanged()
{
    // An overdue action gives a wait of 0 ms. One that is 30 hours off gives 24, after which
    // runDue() finds nothing due and waits for the other 6.
    if (const auto due = nextDue())
        wakeUp_.start(std::clamp<Millis>(*due - sinceLaunch(), 0ms, 24h));
    else
        wakeUp_.stop();
}

void SystemClock::runDue()
{
    // Read once, so that actions falling due after this moment wait for the next round.
    const Millis moment = sinceLaunch();
    while (nextDue().value_or(Millis::max()) <= moment)
        runNext();
    queueChanged();
}

} // namespace pelorin
