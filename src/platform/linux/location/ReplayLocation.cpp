#include "platform/linux/location/ReplayLocation.h"

namespace pelorin {
namespace {

constexpr Millis usualGap = 1s;
constexpr Millis longestGap = 1min;

/// A break in the recording is not sat out.
Millis gapBetween(QTime earlier, QTime later)
{
    const Millis gap = (Millis(earlier.msecsTo(later)) + 24h) % 24h;
    return gap > 0ms && gap <= longestGap ? gap : usualGap;
}

} // namespace

ReplayLocation::ReplayLocation(Clock &clock, const QString &fileName)
    : clock_(clock)
    , file_(fileName)
    , timer_(clock)
{}

bool ReplayLocation::isSupported()
{
    return file_.isOpen() || file_.open(QIODevice::ReadOnly);
}

void ReplayLocation::demandChanged()
{
    if (!demand())
        timer_.stop();
    else if (!timer_.isActive() && isSupported()) {
        choice_ = {};
        timer_.start(0ms, [this] { play(); });
    }
}

void ReplayLocation::play()
{
    auto current = upcoming_ ? upcoming_ : readFix();
    if (!current)
        return;
    // Of the sentences of one moment, the last knows all that the others of its receiver have told.
    const Millis now = clock_.sinceLaunch();
    std::optional<LocationUpdate> newest;
    for (;; current = upcoming_) {
        if (choice_.takes(*current, now))
            newest = current->update;
        upcoming_ = readFix();
        if (!upcoming_ || !upcoming_->time.isValid() || upcoming_->time != current->time)
            break;
    }
    if (upcoming_)
        timer_.start(gapBetween(current->time, upcoming_->time), [this] { play(); });
    if (newest)
        deliverWhereDue(*newest, now);
}

std::optional<NmeaDecoder::Fix> ReplayLocation::readFix()
{
    for (QByteArray line = file_.readLine(); !line.isEmpty(); line = file_.readLine()) {
        if (const auto fix = decoder_.decode(line))
            return fix;
    }
    return std::nullopt;
}

} // namespace pelorin
