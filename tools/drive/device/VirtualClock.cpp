/*
 * Keeps wall time as the launch moment plus the time since launch, so either can change without
 * the other.
 */
#include "drive/device/VirtualClock.h"

namespace pelorin::drive {

VirtualClock::VirtualClock(const QDateTime &start, quint32 seed)
    : launchEpochMs_(start.toMSecsSinceEpoch())
    , random_(seed)
{}

QDateTime VirtualClock::now() const
{
    return QDateTime::fromMSecsSinceEpoch(launchEpochMs_ + sinceLaunch_.count());
}

bool VirtualClock::step(Millis limit)
{
    const Millis due = nextDue().value_or(Millis::max());
    // Time moves before the action runs, so the action sees its own due moment. One due exactly at
    // the limit still runs.
    sinceLaunch_ = std::min(due, limit);
    if (due > limit)
        return false;
    runNext();
    return true;
}

void VirtualClock::setNow(const QDateTime &now)
{
    // Set to T at 5000ms after launch, the launch moves to T - 5000ms and now() gives T.
    launchEpochMs_ = now.toMSecsSinceEpoch() - sinceLaunch_.count();
}

} // namespace pelorin::drive
