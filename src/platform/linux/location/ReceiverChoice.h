#pragma once

#include "platform/linux/location/NmeaDecoder.h"

namespace pelorin {

/// Follows one of the receivers on a boat's network. Two receivers on board lie metres apart, so
/// positions taken by turns from both would make a course of noise.
///
/// The first receiver that gives a fix is followed; another only once it has been silent for a while.
/// Two receivers that send the same talker in the same way, with no multiplexer to name them, are
/// one to the decoder; of the two positions that they give for one moment, the first is taken. A
/// time that cannot be read is no moment, and nor is one that the receiver still gives a second after
/// it first gave it: its clock is stuck.
class ReceiverChoice
{
public:
    /// A receiver gives a fix every second or two; missing a few is no reason to turn to another.
    static constexpr Millis longestSilence = 10s;
    /// The sentences of one moment come within this of each other.
    static constexpr Millis longestMoment = 1s;

    /// Whether \a fix, heard at \a now, comes from the receiver that is followed.
    bool takes(const NmeaDecoder::Fix &fix, Millis now);

private:
    struct Followed {
        NmeaDecoder::Receiver receiver;
        Millis heard;
        QTime time;
        /// When its time was first heard.
        Millis momentHeard;
        double latitude;
        double longitude;
    };

    bool isAtTheSameMoment(const NmeaDecoder::Fix &fix, Millis now) const;

    std::optional<Followed> followed_;
};

} // namespace pelorin
