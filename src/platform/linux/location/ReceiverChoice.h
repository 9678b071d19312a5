#pragma once

#include "platform/linux/location/NmeaDecoder.h"

namespace pelorin {

/// Follows one of the receivers on a boat's network. Two receivers on board lie metres apart, so
/// positions taken by turns from both would make a course of noise.
///
/// The first receiver that gives a fix is followed, and another once the followed one has been silent
/// for a while, or once the other's fixes beside it on board have told, time after time, all that the
/// followed one's tell and more, as a receiver that gives the altitude beside one that gives the speed alone.
/// A fix that shows the receiver in one of the ways that the last fix taken showed it is of the receiver
/// followed.
///
/// A receiver gives one position for one moment: another at its time, within a moment, is not taken,
/// and nor, on a live stream, is its position for that time again a little later, as a repeater gives it. A
/// time that cannot be read is no moment, and nor is one that the receiver still gives a while after it first
/// gave it: its clock is stuck.
///
/// The accuracy is a property of a receiver over some time: a fix of the followed receiver without an
/// HDOP of its own takes the accuracy of its last that had one, for a while.
class ReceiverChoice
{
public:
    /// Whether a position given again for a moment already taken is passed over, as on a live stream, or
    /// left for the caller to judge by its time stamps, as a replay does.
    enum class Repeats { ArePassedOver, AreJudgedByTheCaller };

    /// A receiver gives a fix every second or two; missing a few is no reason to turn to another.
    static constexpr Millis longestSilence = 10s;
    /// The sentences of one moment come within this of each other.
    static constexpr Millis longestMoment = 1s;
    /// A repeater gives a moment again for up to this long after the receiver gave it.
    static constexpr Millis longestRepeat = 2500ms;
    /// How many fixes in a row another receiver must tell more in before it is followed instead.
    static constexpr int fixesToTellMore = 3;

    /// Enough for positions at 10 Hz with an HDOP once a second.
    static constexpr int usesOfAnAccuracy = 25;

    explicit ReceiverChoice(Repeats repeats = Repeats::ArePassedOver)
        : repeats_(repeats)
    {}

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
    /// What a fix tells beside its position, as bits.
    using Told = unsigned;

    struct Followed {
        QList<NmeaDecoder::Receiver> receivers;
        Millis heard;
        QTime time;
        /// When its time was first heard.
        Millis momentHeard;
        double latitude;
        double longitude;
        Told told = 0;
        double accuracy = qQNaN();
        int accuracyUsesLeft = 0;
    };

    /// What a receiver's last fixes have told.
    struct Heard {
        NmeaDecoder::Receiver receiver;
        Millis heard;
        /// Of its last fixes, the newest first.
        Told told[fixesToTellMore] = {};
        int fixes = 0;
        /// Of its last fixes in a row, those near the followed receiver.
        int fixesOnBoard = 0;

        /// What each of its last fixes told.
        Told always() const;
    };

    static Told toldBy(const NmeaDecoder::Fix &fix);
    bool isFollowed(const NmeaDecoder::Fix &fix) const;
    /// Whether \a fix is of a receiver that has lately told more than the followed one.
    bool tellsMore(const NmeaDecoder::Fix &fix, Millis now);
    bool isAtTheSameMoment(const NmeaDecoder::Fix &fix, Millis now) const;
    bool isRepeat(const NmeaDecoder::Fix &fix, Millis now) const;

    Repeats repeats_;
    std::optional<Followed> followed_;
    std::vector<Heard> heard_;
};

} // namespace pelorin
