#pragma once

#include "platform/linux/location/NmeaDecoder.h"

namespace pelorin {

/// Follows one of the receivers on a boat's network. Two receivers on board lie metres apart, so
/// positions taken by turns from both would make a course of noise.
///
/// The first receiver that gives a fix is followed; another only once it has been silent for a while.
/// A fix whose sentences show the receiver in one of the ways that the last fix taken showed it is of
/// the receiver followed, so that a moment heard in pieces still is.
/// Two receivers that send the same talker in the same way, with no multiplexer to name them, are
/// one to the decoder; of the two positions that they give for one moment, the first is taken. A
/// time that cannot be read is no moment, and nor is one that the receiver still gives a second after
/// it first gave it: its clock is stuck.
///
/// The accuracy is a property of a receiver over some time: a fix of the followed receiver without an
/// HDOP of its own takes the accuracy of its last that had one, for a while.
class ReceiverChoice
{
public:
    /// A receiver gives a fix every second or two; missing a few is no reason to turn to another.
    static constexpr Millis longestSilence = 10s;
    /// The sentences of one moment come within this of each other.
    static constexpr Millis longestMoment = 1s;

    /// Enough for positions at 10 Hz with an HDOP once a second.
    static constexpr int usesOfAnAccuracy = 25;

    /// Whether \a fix, heard at \a now, comes from the receiver that is followed; one that does is
    /// given the accuracy that this receiver told last where it tells none itself.
    bool takes(NmeaDecoder::Fix &fix, Millis now);
    /// The same, for a caller that reads nothing of the fix.
    bool takes(const NmeaDecoder::Fix &fix, Millis now)
    {
        NmeaDecoder::Fix copy = fix;
        return takes(copy, now);
    }

private:
    struct Followed {
        QList<NmeaDecoder::Receiver> receivers;
        Millis heard;
        QTime time;
        /// When its time was first heard.
        Millis momentHeard;
        double latitude;
        double longitude;
        double accuracy = qQNaN();
        int accuracyUsesLeft = 0;
    };

    bool isAtTheSameMoment(const NmeaDecoder::Fix &fix, Millis now) const;

    std::optional<Followed> followed_;
};

} // namespace pelorin
