#pragma once

#include "platform/Clock.h"

#include <QRandomGenerator>

namespace pelorin::drive {

/// A clock that moves only when told to, with a random source that repeats from its seed.
class VirtualClock final : public Clock
{
public:
    VirtualClock(const QDateTime &start, quint32 seed);

    QDateTime now() const override;
    Millis sinceLaunch() const override { return sinceLaunch_; }
    double random() override { return random_.generateDouble(); }

    /// Moves to the next action due by \a limit and runs it; without one, moves to \a limit and says false.
    bool step(Millis limit);
    /// Sets the wall clock, as a user or a time server would. No timer is affected.
    void setNow(const QDateTime &now);

private:
    qint64 launchEpochMs_;
    Millis sinceLaunch_{};
    QRandomGenerator random_;
};

} // namespace pelorin::drive
