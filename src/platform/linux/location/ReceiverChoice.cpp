#include "platform/linux/location/ReceiverChoice.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pelorin {
namespace {

/// More receivers than a boat's network carries.
constexpr size_t mostHeard = 16;

constexpr unsigned speedTold = 1;
constexpr unsigned altitudeTold = 2;
constexpr unsigned dilutionTold = 4;

/// In metres: farther than two receivers on one boat lie apart, with all that their errors add.
constexpr double onBoard = 1000;

bool isNear(const LocationUpdate &update, double latitude, double longitude)
{
    const double north = (update.latitude - latitude) * 60 * 1852;
    const double east = (update.longitude - longitude) * 60 * 1852 * std::cos(qDegreesToRadians(latitude));
    return std::hypot(north, east) <= onBoard;
}

QList<NmeaDecoder::Receiver> receiversOf(const NmeaDecoder::Fix &fix)
{
    return fix.receivers.isEmpty() ? QList{fix.receiver} : fix.receivers;
}

} // namespace

ReceiverChoice::Told ReceiverChoice::Heard::always() const
{
    Told told = fixes > 0 ? ~0u : 0;
    for (int fix = 0; fix < fixes; ++fix)
        told &= this->told[fix];
    return told;
}

bool ReceiverChoice::takes(NmeaDecoder::Fix &fix, Millis now)
{
    const bool isBetter = tellsMore(fix, now);
    const bool isOfFollowed = followed_ && isFollowed(fix);
    if (followed_ && !isOfFollowed && now - followed_->heard < longestSilence && !isBetter)
        return false;
    const bool isSameMoment = isOfFollowed && isAtTheSameMoment(fix, now);
    // A receiver gives one position for one moment, in all of its sentences.
    if (isSameMoment
        && (fix.update.latitude != followed_->latitude || fix.update.longitude != followed_->longitude))
        return false;
    if (isOfFollowed && repeats_ == Repeats::ArePassedOver && isRepeat(fix, now))
        return false;
    const Told told = toldBy(fix);
    double accuracy = isOfFollowed ? followed_->accuracy : qQNaN();
    int accuracyUsesLeft = isOfFollowed ? followed_->accuracyUsesLeft : 0;
    if (fix.hasDilution) {
        accuracy = fix.update.accuracy;
        accuracyUsesLeft = usesOfAnAccuracy;
    } else if (accuracyUsesLeft > 0) {
        fix.update.accuracy = accuracy;
        --accuracyUsesLeft;
    }
    followed_ = Followed{
        .receivers = receiversOf(fix),
        .heard = now,
        .time = fix.time,
        .momentHeard = isSameMoment
                               || (isOfFollowed && fix.time.isValid() && fix.time == followed_->time
                                   && now - followed_->momentHeard < longestRepeat)
                           ? followed_->momentHeard
                           : now,
        .latitude = fix.update.latitude,
        .longitude = fix.update.longitude,
        .told = told | (isSameMoment ? followed_->told : 0),
        .accuracy = accuracy,
        .accuracyUsesLeft = accuracyUsesLeft,
    };
    return true;
}

ReceiverChoice::Told ReceiverChoice::toldBy(const NmeaDecoder::Fix &fix)
{
    return (qIsNaN(fix.update.speed) ? 0 : speedTold) | (qIsNaN(fix.update.altitude) ? 0 : altitudeTold)
           | (fix.hasDilution ? dilutionTold : 0);
}

bool ReceiverChoice::isFollowed(const NmeaDecoder::Fix &fix) const
{
    return std::ranges::any_of(receiversOf(fix),
                               [&](const auto &receiver) { return followed_->receivers.contains(receiver); });
}

/// Keeps what \a fix tells; the followed receiver's fixes are held against what it tells.
bool ReceiverChoice::tellsMore(const NmeaDecoder::Fix &fix, Millis now)
{
    auto heard = std::ranges::find(heard_, fix.receiver, &Heard::receiver);
    if (heard == heard_.end()) {
        // The traffic of other boats and of receivers that err, however much of it comes at once, does not
        // crowd out the receivers on board: those heard near the followed one the fewest times in a row go
        // first.
        if (heard_.size() >= mostHeard) {
            heard_.erase(std::ranges::min_element(heard_, [](const Heard &a, const Heard &b) {
                return std::pair(a.fixesOnBoard, a.heard) < std::pair(b.fixesOnBoard, b.heard);
            }));
        }
        heard = heard_.insert(heard_.end(), Heard{.receiver = fix.receiver});
    }
    std::shift_right(std::begin(heard->told), std::end(heard->told), 1);
    heard->told[0] = toldBy(fix);
    heard->fixes = std::min(heard->fixes + 1, fixesToTellMore);
    heard->heard = now;
    // Another receiver on board lies beside the followed one; one far from it is another boat's, or errs.
    const bool isOnBoard = followed_ && isNear(fix.update, followed_->latitude, followed_->longitude);
    heard->fixesOnBoard = isOnBoard ? std::min(heard->fixesOnBoard + 1, fixesToTellMore) : 0;
    if (!followed_ || heard->fixesOnBoard < fixesToTellMore || isFollowed(fix))
        return false;
    const auto followed = std::ranges::find_if(
        heard_, [&](const Heard &other) { return followed_->receivers.contains(other.receiver); });
    const Told followedTells = followed == heard_.end() ? followed_->told : followed->always();
    const Told tells = heard->always();
    return (tells & followedTells) == followedTells && tells != followedTells;
}

bool ReceiverChoice::isAtTheSameMoment(const NmeaDecoder::Fix &fix, Millis now) const
{
    return fix.time.isValid() && fix.time == followed_->time && now - followed_->momentHeard < longestMoment;
}

/// The same time and place again, soon after.
bool ReceiverChoice::isRepeat(const NmeaDecoder::Fix &fix, Millis now) const
{
    return fix.time.isValid() && fix.time == followed_->time && fix.update.latitude == followed_->latitude
           && fix.update.longitude == followed_->longitude && now - followed_->momentHeard < longestRepeat;
}

} // namespace pelorin
