#pragma once

#include "platform/linux/location/ReceiverChoice.h"

#include <QFile>

namespace pelorin {

/// The location from a recorded NMEA file, at the pace of the newest of its time stamps.
///
/// A fix whose stamp tells nothing new, as of a clock that is stuck, lost or running backwards, plays
/// a second after the previous moment of its receiver. A stamp far from the pace moves it only where
/// what follows confirms it; a lone stray one is passed over. The replay stands still while there is
/// no reader, and falls silent at the end of the file. It follows one receiver, chosen afresh each
/// time that it starts again, and reads a bounded share of the file a turn.
class ReplayLocation final : public LocationService
{
public:
    ReplayLocation(Clock &clock, const QString &fileName);

    /// Opens \a file for reading if it is a regular file, without waiting for one that is not, such
    /// as a pipe that nobody writes to.
    static bool open(QFile &file);

    bool isSupported() override;
    bool isMuted() override { return false; }

private:
    using Fix = NmeaDecoder::Fix;

    /// When a fix is to be played, and whether its stamp sets the pace.
    struct Step {
        Millis due;
        bool setsPace = false;
        /// False for another fix of the moment just played.
        bool isNewMoment = true;
        /// Its receiver's clock has been found stuck at its time.
        bool isStuck = false;
    };

    /// The followed receiver's last fix, and what its clock has told at that fix's time.
    struct Followed {
        NmeaDecoder::Receiver receiver;
        QTime time;
        double latitude = qQNaN();
        double longitude = qQNaN();
        Millis played{};
        /// Its fixes in a row at this place and time.
        int fixesHere = 0;
        /// The places that it gave at this time, up to one more than a time may hold.
        QList<std::pair<double, double>> places;
        bool isStuck = false;
    };

    void demandChanged() override;
    /// Plays what is due, a bounded share a turn.
    void play();
    /// Reads until the fixes ahead of the next one are enough to judge it; false when the turn's share
    /// is used up first.
    bool readAhead();
    /// Of the next fix; none for a lone stray one, which is passed over.
    std::optional<Step> stepOf(const Fix &fix);
    /// What the next moments of \a receiver tell of the time of \a fix, far from \a reference: whether
    /// they are near that time or go on from the reference; none where no moment comes in reach.
    enum class Verdict { Confirmed, Contradicted, Unclear, None };
    Verdict verdictOn(const Fix &fix, QTime reference, const NmeaDecoder::Receiver &receiver) const;
    /// Whether the followed receiver, giving \a fix at its last time at another place, or \a atThisPlace
    /// beyond a moment's share of fixes, has a stuck clock rather than a twin alike to it or a busy moment.
    bool isStuck(const Fix &fix, bool atThisPlace) const;
    void playNext(const Step &step, Millis now);
    void deliverNewest(Millis now);

    Clock &clock_;
    QFile file_;
    NmeaDecoder decoder_;
    ReceiverChoice choice_{ReceiverChoice::Repeats::AreJudgedByTheCaller};
    /// Read from the file but not yet played; the first is the next.
    QList<Fix> ahead_;
    bool hasEnded_ = false;
    /// What is left of this turn's share of the file.
    qint64 bytesLeft_ = 0;
    std::optional<Followed> followed_;
    /// The most fixes that the followed receiver gave for one moment, of a moment that ended at a
    /// new time or place; a moment of a stuck or lost clock at one place holds no more.
    int mostFixesOfAMoment_ = 1;
    QTime newestTime_;
    /// When the fix of the newest time was played.
    Millis newestPlayed_{};
    std::optional<Millis> lastPlayed_;
    /// Of the step being played, delivered when it ends.
    std::optional<LocationUpdate> newest_;
    Timer timer_;
};

} // namespace pelorin
