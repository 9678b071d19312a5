#pragma once

#include "platform/LocationService.h"
#include "platform/linux/location/NmeaSentence.h"

#include <deque>
#include <vector>

namespace pelorin {

/// Reads a boat's NMEA 0183 network by values, and hands on the positions of one receiver on board.
///
/// Every sentence that tells of a fix is kept a while with the receiver's time that came with it: its way
/// of writing (source, talker, decimals), its place, and its speed and course, altitude or HDOP. One
/// receiver is followed: at first the way of writing of the first position heard; another way that gives
/// its time and place is one of its ways too, whatever kinds of sentence it writes, unless it was lately
/// told apart from the receiver; and one
/// that carries on at its place as it falls silent carries on its track. A position of its ways far from
/// where its track leads is another device's. After a silence of its own it follows whatever is heard.
///
/// A position is handed on for each time of the followed receiver later than the last handed on: once
/// its sentences of that time are all there, once a later time comes, or a short wait after its first
/// sentence came. It takes the speed and course, the altitude and the HDOP heard within a fix interval
/// of it by the receiver's clock: its own, or of another way at its very time and place; a speed and
/// course of another receiver on board where it tells none. A sentence at the place just handed on,
/// stamped up to a second later, adds its values to the next position and makes none of its own; and one
/// stamped up to two seconds earlier is a late one of a moment gone, as a repeater or a busy line brings
/// it. A receiver whose clock is stuck or lost gives a position each time that its sentences begin anew.
///
/// A link reads by the time of arrival; a recorded file by a clock of its own stamps, on which each new
/// second comes a second after the last.
class NmeaReading
{
public:
    using Way = NmeaReceiver;
    using Kind = NmeaSentence::Kind;

    /// In metres, for a fix that comes without a dilution of precision, as on networks that carry only RMC.
    static constexpr double nominalAccuracy = 10;
    /// How long a moment waits for the rest of its sentences, such as a GGA that says that a fix whose
    /// RMC names no mode is simulated, or that gives its HDOP.
    static constexpr Millis longestWait = 500ms;
    /// About a receiver's fix interval, by its own clock: a value heard longer before a position does
    /// not go with it.
    static constexpr Millis freshness = 2s;
    /// A receiver gives a fix every second or two; missing a few is no reason to turn to another.
    static constexpr Millis longestSilence = 10s;
    /// Enough for positions at 10 Hz with an HDOP once a second.
    static constexpr int usesOfAnAccuracy = 25;

    struct Fix {
        /// Speed and altitude are NaN where nothing fresh tells them.
        LocationUpdate update;
        /// Over the ground, in degrees from true north; NaN where unknown.
        double course = qQNaN();
        /// The receiver's time of day, if it gave one that can be read.
        QTime time;
        /// The way of writing of the position.
        Way way;
        /// Which receiver was followed: it counts up each time that the reading turns to another.
        int receiver = 0;
        /// Whether the accuracy is of an HDOP; without one, it is the nominal accuracy.
        bool hasDilution = false;
    };

    NmeaReading();
    ~NmeaReading();

    /// Takes the next bytes of a stream, cut anywhere, which came at \a now, and gives the positions that
    /// they show to be whole. Without \a now, the stream is a recording, read by the clock of its stamps.
    QList<Fix> feed(const QByteArray &bytes, std::optional<Millis> now = std::nullopt);
    /// Gives the position held, if it has waited its longest by \a now.
    QList<Fix> settle(Millis now);
    /// When settle() will next have a position to give, if one is held.
    std::optional<Millis> nextDue() const;
    /// Gives the position held, the unfinished line taken as the last, as at the end of a stream.
    QList<Fix> finish();
    /// Reads \a line alone, as a whole stream.
    static std::optional<Fix> decode(const QByteArray &line);

private:
    /// Kinds as bits: 1 << int(kind).
    using Kinds = unsigned;

    /// One sentence as it was heard. A VTG takes the way, time and place of its talker's position
    /// sentence heard last.
    struct Heard {
        Way way;
        Kind kind = Kind::Rmc;
        QTime time;
        double latitude = qQNaN();
        double longitude = qQNaN();
        double speed = qQNaN();
        double course = qQNaN();
        double altitude = qQNaN();
        /// Of its HDOP, in metres.
        double accuracy = qQNaN();
        /// Of a sentence without a time, the serial of the moment that was the newest when it came.
        quint64 moment = 0;
    };

    /// The followed receiver's sentences of one time, not yet handed on.
    struct Moment {
        QTime time;
        quint64 serial = 0;
        Kinds kinds = 0;
        /// How many of its position sentences are of each kind: twins give two.
        int counts[3] = {};
        /// Of the first of its sentences.
        Millis arrived{};
        /// Whether a sentence says how its fix was made, so that it is not a simulated one.
        bool isVouched = false;
        /// Whether it is at the time and place of the position handed on last.
        bool isAgain = false;
        /// Its position sentences, of whichever of the receiver's ways; of twins, more than one of a kind.
        std::vector<Heard> places;
    };

    /// A position handed on.
    struct Given {
        QTime time;
        quint64 serial = 0;
        double latitude = 0;
        double longitude = 0;
        /// The kinds that it held, and those of them that the receiver's own ways wrote.
        Kinds kinds = 0;
        Kinds written = 0;
        Millis arrived{};
        Way way;
    };

    struct Followed {
        int serial = 0;
        /// Its ways of writing, the one that it was first followed in first.
        std::vector<Way> ways;
        Millis heard{};
        /// Between its last two positions, by its clock.
        Millis interval = 1s;
        /// In metres a second, north and east, from its last two positions; NaN while not known.
        double north = qQNaN();
        double east = qQNaN();
        /// Of its last HDOP, and how many positions without one may still take it.
        double accuracy = qQNaN();
        int accuracyUses = 0;
        /// Of its last position sentence, to tell a receiver that begins its sentences anew from twins.
        std::optional<Way> lastWay;
        Kind lastKind = Kind::Rmc;
    };

    /// What a way of writing that is not followed has shown of being the followed receiver.
    struct Stranger {
        Way way;
        /// When it last gave the followed receiver's time at another place, or a kind of sentence that the
        /// receiver gave itself at that time.
        std::optional<Millis> toldApart;
        Millis heard{};
    };

    /// A simulated fix's time and place, at which nothing is true.
    struct Simulated {
        QTime time;
        double latitude;
        double longitude;
        Way way;
    };

    void take(const QByteArray &line, Millis now, QList<Fix> &fixes);
    void takeVtg(NmeaSentence vtg);
    static void keep(std::deque<Heard> &sentences, const Heard &heard);
    /// \a momentClock tells how long the followed receiver's moments take: of a link, as \a now.
    void takePosition(const NmeaSentence &sentence, Millis now, Millis momentClock, QList<Fix> &fixes);
    /// Whether \a heard is the followed receiver's, learning from it which ways of writing are.
    bool isOfTheFollowed(const Heard &heard, Millis now);
    /// Places \a heard, of the followed receiver, in a moment.
    void place(const Heard &heard, const NmeaSentence &sentence, Millis now, QList<Fix> &fixes);
    void open(const Heard &heard, const NmeaSentence &sentence, Millis now);
    bool isWhole() const;
    void handOn(QList<Fix> &fixes);
    /// The values for a position at \a time and place, from the sentences heard.
    void complete(Fix &fix, const Heard &position);
    /// Where the followed receiver's track leads at \a time, and how far it may be off that.
    std::pair<double, double> foreseen(QTime time) const;
    /// Whether \a heard lies farther from the followed receiver's track than a boat goes.
    bool isFar(const Heard &heard) const;
    /// Whether \a heard is at the place of the position handed on last, stamped a little later, of a
    /// kind that that had not.
    bool isLatePartOfTheLast(const Heard &heard) const;
    bool isSimulated(const Heard &heard) const;
    bool isAhead(const Heard &heard, const Heard &before) const;
    bool isOwn(const Way &way) const;
    bool isCoarse(const Way &way) const;
    /// Tells apart from the followed receiver the ways that gave its time at another place than \a heard.
    void tellApart(const Heard &heard, Millis now);
    Stranger &strangerOf(const Way &way, Millis now);
    bool coincide(Stranger &stranger, const Heard &heard, quint64 moment, Millis now);
    /// Takes \a way for one of the followed receiver's.
    void join(const Way &way);
    /// Of a recording: moves its clocks by the stamp of \a sentence.
    void recordingClock(const std::optional<NmeaSentence> &sentence);

    NmeaSentence::Reader reader_;
    QByteArray unfinishedLine_;
    /// The newest first: all, and those of the followed receiver's ways, which no flood of others' pushes
    /// out.
    std::deque<Heard> heard_;
    std::deque<Heard> ownHeard_;
    std::optional<Moment> moment_;
    quint64 moments_ = 0;
    /// The newest last.
    std::deque<Given> given_;
    std::optional<Followed> followed_;
    int receivers_ = 0;
    std::vector<Stranger> strangers_;
    std::deque<Simulated> simulated_;
    /// Of a recording: its clock, and the newest second of the stamps since the followed receiver's last;
    /// that receiver's own clock and second, and the kinds of sentence that it wrote since.
    Millis recording_{};
    QTime recordedSecond_;
    Millis recordedOwn_{};
    QTime recordedOwnSecond_;
    Kinds recordedKinds_ = 0;
};

} // namespace pelorin
