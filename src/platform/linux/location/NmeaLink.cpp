/*
 * Turns the bytes of a live link into positions for a handler, with one timer set anew at each
 * read, so that a moment still held is given even when no more bytes come.
 */
#include "platform/linux/location/NmeaLink.h"

namespace pelorin {

NmeaLink::NmeaLink(Clock &clock, Handler handler)
    : clock_(clock)
    , handler_(std::move(handler))
    , reading_(std::in_place)
    , quiet_(clock)
{}

void NmeaLink::receive(const QByteArray &bytes)
{
    const Millis now = clock_.sinceLaunch();
    lastHeard_ = now;
    const QList<NmeaReading::Fix> fixes = reading_->feed(bytes, now);
    // The timer is set before the handler runs: set after it, it would undo a stop() that the
    // handler made.
    awaitMoments();
    take(fixes);
}

void NmeaLink::restart()
{
    ++turns_;
    quiet_.stop();
    reading_.emplace();
    lastHeard_ = {};
}

void NmeaLink::stop()
{
    ++turns_;
    quiet_.stop();
}

void NmeaLink::awaitMoments()
{
    const Millis quiet = lastHeard_ + longestQuiet;
    const Millis due = std::min(quiet, reading_->nextDue().value_or(quiet));
    quiet_.start(std::max(due - clock_.sinceLaunch(), 0ms), [this] {
        const Millis now = clock_.sinceLaunch();
        // After the full quiet the unfinished line is read too, and the timer rests until the next
        // read.
        const bool isQuiet = now >= lastHeard_ + longestQuiet;
        const QList<NmeaReading::Fix> fixes = isQuiet ? reading_->finish() : reading_->settle(now);
        if (!isQuiet)
            awaitMoments();
        take(fixes);
    });
}

void NmeaLink::take(const QList<NmeaReading::Fix> &fixes)
{
    // The handler may stop or restart the link, after which nothing of it is handed on.
    const Millis now = clock_.sinceLaunch();
    const quint64 turn = turns_;
    for (const NmeaReading::Fix &fix : fixes) {
        if (turns_ != turn)
            return;
        handler_(fix, now);
    }
}

} // namespace pelorin
