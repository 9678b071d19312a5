#pragma once

#include "platform/linux/location/NmeaReading.h"

#include <QFile>
#include <QGeoCoordinate>

namespace pelorin {

/// The location from a recorded NMEA file, at the pace of the newest of its time stamps.
///
/// Each fix is a moment of its receiver. One whose stamp tells nothing new, as of a clock that is stuck,
/// stalled, lost or running backwards, plays a second after the previous moment of its receiver; one that
/// goes on from there plays no sooner after it than its stamp says, up to a second. A stamp that leaps moves
/// the pace only where what follows confirms it, as after a clock stepped back or gave the right time again
/// after a stall; a lone stray one is passed over, and so is one whose place is off the receiver's course.
/// The replay stands still while there is no reader, and falls silent at the end of the file. It plays the
/// positions that the reading hands on of the receiver followed, chosen afresh each time that it starts
/// again, and reads a bounded share of the file a turn.
class ReplayLocation final : public LocationService
{
public:
    ReplayLocation(Clock &clock, const QString &fileName);

    /// Opens \a file for reading if it is a regular file, without waiting for one that is not, such
    /// as a pipe that nobody writes to.
    static bool open(QFile &file);

    bool isSupported() override;
    bool isMuted() override { return false; }

    /// For a tool that reads a recording as the app would: \a observer is given each position as it is
    /// handed on, before the readers that are due have it.
    void observe(std::function<void(const NmeaReading::Fix &fix, Millis now)> observer)
    {
        observer_ = std::move(observer);
    }

private:
    using Fix = NmeaReading::Fix;

    /// When a fix is to be played, and whether its stamp sets the pace.
    struct Step {
        Millis due;
        bool setsPace = false;
    };

    /// The followed receiver's last fix.
    struct Followed {
        int receiver = 0;
        QTime time;
        QGeoCoordinate place;
        /// How many moments in a row it gave at this time.
        int moments = 1;
        Millis played{};
        /// How far its clock went on from the moment before, where that was no leap: where its next
        /// moments are expected.
        Millis advance{};
    };

    void demandChanged() override;
    /// Plays what is due, a bounded share a turn.
    void play();
    /// Reads until the fixes ahead of the next one are enough to judge it; false when the turn's share
    /// is used up first.
    bool readAhead();
    /// Of the next fix; none for a lone stray one, which is passed over.
    std::optional<Step> stepOf(const Fix &fix);
    /// The same, by the pace of the newest time alone.
    std::optional<Step> stepAtPace(const Fix &fix);
    /// What the next moments of \a receiver tell of the time of \a fix, far from \a reference: whether
    /// they go on from that time or from the reference; none where no moment comes in reach.
    enum class Verdict { Confirmed, Contradicted, Unclear, None };
    Verdict verdictOn(const Fix &fix, QTime reference) const;
    void playNext(const Step &step, Millis now);
    void deliverNewest(Millis now);

    Clock &clock_;
    QFile file_;
    std::optional<NmeaReading> reading_;
    /// Read from the file but not yet played; the first is the next.
    QList<Fix> ahead_;
    bool hasEnded_ = false;
    /// What is left of this turn's share of the file.
    qint64 bytesLeft_ = 0;
    std::optional<Followed> followed_;
    QTime newestTime_;
    /// When the fix of the newest time was due: one held back behind moments played a second apart, as of
    /// a stalled clock, still tells when its time was.
    Millis newestDue_{};
    std::optional<Millis> lastPlayed_;
    /// Of the step being played, delivered when it ends.
    std::optional<Fix> newest_;
    std::function<void(const Fix &, Millis)> observer_;
    Timer timer_;
};

} // namespace pelorin
