#include "platform/linux/location/ReceiverChoice.h"

namespace pelorin {

bool ReceiverChoice::takes(const NmeaDecoder::Fix &fix, Millis now)
{
    const bool isFollowed = followed_ && followed_->receiver == fix.receiver;
    if (followed_ && !isFollowed && now - followed_->heard < longestSilence)
        return false;
    if (isFollowed && isOtherAtTheSameMoment(fix))
        return false;
    followed_ = Followed{fix.receiver, now, fix.time, fix.update.latitude, fix.update.longitude};
    return true;
}

/// A receiver gives one position for one moment, in all of its sentences.
bool ReceiverChoice::isOtherAtTheSameMoment(const NmeaDecoder::Fix &fix) const
{
    return fix.time.isValid() && fix.time == followed_->time
           && (fix.update.latitude != followed_->latitude || fix.update.longitude != followed_->longitude);
}

} // namespace pelorin
