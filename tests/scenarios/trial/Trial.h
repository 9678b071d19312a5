#pragma once

/// What a long trial shares: its size, its seed and the figures it prints.
///
/// PELORIN_TRIAL_SIZE=full runs a trial at the size that it is meant for; otherwise it runs at a size
/// that keeps the suite quick. PELORIN_TRIAL_SEED picks the seed; the same seed replays the same trial.

#include <QString>

#include "support/Dice.h"

#include <chrono>

namespace pelorin::trial {

/// \a quick unless the full size is asked for.
int size(int quick, int full);
bool isFull();
quint32 seed();

/// Resident memory of this process, in KiB.
qint64 residentKiB();
/// The memory that this process holds from its allocator, in KiB: the blocks in use, unlike the
/// resident size, which also counts what the allocator keeps after a free.
qint64 heldKiB();

/// Prints one line of figures, to standard output, for the record of a run.
void report(const QString &trial, const QString &figures);

/// The processor time that this thread has used: what a turn of the event loop cost, which the load of
/// other processes on the machine does not add to.
std::chrono::nanoseconds threadTime();

/// Real time since it was made.
class Stopwatch
{
public:
    double seconds() const;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

using pelorin::Dice;

} // namespace pelorin::trial
