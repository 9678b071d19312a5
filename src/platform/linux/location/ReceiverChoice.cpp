#include "platform/linux/location/ReceiverChoice.h"

#include <algorithm>

namespace pelorin {
namespace {

QList<NmeaDecoder::Receiver> receiversOf(const NmeaDecoder::Fix &fix)
{
    return fix.receivers.isEmpty() ? QList{fix.receiver} : fix.receivers;
}

} // namespace

bool ReceiverChoice::takes(NmeaDecoder::Fix &fix, Millis now)
{
    const bool isFollowed = followed_ && std::ranges::any_of(receiversOf(fix), [&](const auto &receiver) {
                                return followed_->receivers.contains(receiver);
                            });
    if (followed_ && !isFollowed && now - followed_->heard < longestSilence)
        return false;
    const bool isSameMoment = isFollowed && isAtTheSameMoment(fix, now);
    // A receiver gives one position for one moment, in all of its sentences.
    if (isSameMoment
        && (fix.update.latitude != followed_->latitude || fix.update.longitude != followed_->longitude))
        return false;
    double accuracy = isFollowed ? followed_->accuracy : qQNaN();
    int accuracyUsesLeft = isFollowed ? followed_->accuracyUsesLeft : 0;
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
        .momentHeard = isSameMoment ? followed_->momentHeard : now,
        .latitude = fix.update.latitude,
        .longitude = fix.update.longitude,
        .accuracy = accuracy,
        .accuracyUsesLeft = accuracyUsesLeft,
    };
    return true;
}

bool ReceiverChoice::isAtTheSameMoment(const NmeaDecoder::Fix &fix, Millis now) const
{
    return fix.time.isValid() && fix.time == followed_->time && now - followed_->momentHeard < longestMoment;
}

} // namespace pelorin
