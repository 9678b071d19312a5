#pragma once

#include "platform/linux/location/NmeaDecoder.h"

namespace pelorin {

/// Follows one of the receivers on a boat's network. Two receivers on board lie metres apart, so
/// positions taken by turns from both would make a course of noise.
///
/// The first receiver that gives a fix is followed; another only once it has been silent for a while.
/// Two receivers that send the same talker in the same way, with no multiplexer to name them, are
/// one to the decoder; of the two positions that they give for one moment, the first is taken.
class ReceiverChoice
{
public:
    /// A receiver gives a fix every second or two; missing a few is no reason to turn to another.
    static constexpr Millis longestSilence = 10s;

    /// Whether \a fix, heard at \a now, comes from the receiver that is followed.
    bool takes(const NmeaDecoder::Fix &fix, Millis now);

private:
    struct Followed {
        NmeaDecoder::Receiver receiver;
        Millis heard;
        QTime time;
        double latitude;
        double longitude;
    };

    bool isOtherAtTheSameMoment(const NmeaDecoder::Fix &fix) const;

    std::optional<Followed> followed_;
};

} // namespace pelorin
