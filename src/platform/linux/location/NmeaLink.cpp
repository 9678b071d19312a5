#include "platform/linux/location/NmeaLink.h"

namespace pelorin {

NmeaLink::NmeaLink(Clock &clock, Handler handler)
    : clock_(clock)
    , handler_(std::move(handler))
    , decoder_(std::in_place)
    , quiet_(clock)
{}

void NmeaLink::receive(const QByteArray &bytes)
{
    const Millis now = clock_.sinceLaunch();
    lastHeard_ = now;
    // What is sent at once is sent whole, as far as the stream does not show that more of it is to come.
    QList<NmeaDecoder::Fix> fixes = decoder_->feed(bytes, now);
    fixes += decoder_->settle(now);
    awaitMoments();
    take(std::move(fixes));
}

void NmeaLink::restart()
{
    quiet_.stop();
    decoder_.emplace();
    choice_ = ReceiverChoice();
    lastHeard_ = {};
}

void NmeaLink::stop()
{
    quiet_.stop();
}

void NmeaLink::awaitMoments()
{
    const Millis quiet = lastHeard_ + longestQuiet;
    const Millis due = std::min(quiet, decoder_->nextDue().value_or(quiet));
    quiet_.start(std::max(due - clock_.sinceLaunch(), 0ms), [this] {
        const Millis now = clock_.sinceLaunch();
        const bool isQuiet = now >= lastHeard_ + longestQuiet;
        QList<NmeaDecoder::Fix> fixes = isQuiet ? decoder_->finish() : decoder_->settle(now);
        if (!isQuiet)
            awaitMoments();
        take(std::move(fixes));
    });
}

void NmeaLink::take(QList<NmeaDecoder::Fix> fixes)
{
    const Millis now = clock_.sinceLaunch();
    std::optional<NmeaDecoder::Fix> newest;
    for (NmeaDecoder::Fix &fix : fixes) {
        if (choice_.takes(fix, now))
            newest = std::move(fix);
    }
    if (newest)
        handler_(*newest, now);
}

} // namespace pelorin
