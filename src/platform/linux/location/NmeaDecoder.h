#pragma once

#include "platform/LocationService.h"
#include "platform/linux/location/NmeaSentence.h"

#include <array>
#include <vector>

namespace pelorin {

/// Makes location updates of a stream of NMEA 0183 sentences, one for each moment of each receiver.
///
/// A receiver is known by the way that it writes: its source, talker and decimals, and where two are
/// alike in all of that, by where it is, each followed from moment to moment on its own track. Another
/// way of writing is taken for the same receiver only once its sentences have given the time and the
/// place of that receiver's, within rounding, moment after moment, and never the kind of sentence that
/// the receiver gives itself; a single coincidence makes no two receivers one.
///
/// The position sentences of one receiver that give one time and place are one moment, and so are those
/// whose times differ by a second where the place is the same, as of a receiver that rounds its times
/// anew in each kind of sentence. A moment's fix takes the speed of its RMC, or of a VTG of its talker
/// beside it; the altitude and, of the HDOP, the accuracy of its GGA. What it leaves empty it takes from
/// the receiver's moment just before, where that lies within a fix interval by the receiver's clock: a
/// value is fresh for that long and unknown after. A moment that one of its sentences calls simulated or
/// manual gives nothing.
///
/// A moment is over when its receiver has gone on to another, when it holds each kind of sentence that
/// the receiver's like moments held lately, when many sentences of others have come since its last, when
/// the caller says that the stream has paused or ended, or on a live stream, at the latest a short wait
/// after its first sentence came. Its fix is given then, after those of the moments that began before it.
class NmeaDecoder
{
public:
    using Receiver = NmeaReceiver;

    /// In metres, for a fix that comes without a dilution of precision, as on networks that carry only RMC.
    static constexpr double nominalAccuracy = 10;
    /// How long a moment of a live stream waits for what may still come of it, such as a GGA that says
    /// that a fix whose RMC names no mode is simulated.
    static constexpr Millis longestWait = 500ms;
    /// About a receiver's fix interval, by its own clock: a value heard longer before a position does
    /// not go with it.
    static constexpr Millis freshness = 2s;

    struct Fix {
        /// Speed and altitude are NaN where neither the moment nor the one just before tells them.
        LocationUpdate update;
        /// The receiver's time of day, if it gave one that can be read.
        QTime time;
        /// The receiver as it is followed: the same for each of its moments, however written.
        Receiver receiver;
        /// The ways of writing that the moment's position sentences show, of that receiver.
        QList<Receiver> receivers;
        /// Whether the accuracy is of the moment's HDOP; without one, it is the nominal accuracy.
        bool hasDilution = false;
        /// Whether it is of sentences of the moment given just before, that came apart from it.
        bool isPart = false;
    };

    NmeaDecoder();
    ~NmeaDecoder();

    /// Takes one line, with or without its ending, as the last of a stream: the fix that it ends with.
    std::optional<Fix> decode(const QByteArray &line);
    /// Takes the next bytes of a stream, cut anywhere, which came at \a now, and gives the fixes whose
    /// moments they show to be over, in the order that these began.
    QList<Fix> feed(const QByteArray &bytes, Millis now = {});
    /// Gives, as at a pause in a live stream at \a now, the fixes of the moments held the longest wait, and
    /// of those over that wait for another.
    QList<Fix> settle(Millis now);
    /// When settle() will next have a moment to give, if one is held.
    std::optional<Millis> nextDue() const;
    /// Gives the fixes of all the moments held, the unfinished line taken as the last, as at the end of
    /// a stream.
    QList<Fix> finish();

private:
    using Kind = NmeaSentence::Kind;
    /// Kinds as bits: 1 << int(kind).
    using Kinds = unsigned;

    /// A receiver's value, and which of its moments it was heard in.
    struct Heard {
        double value = qQNaN();
        quint64 moment = 0;
        QTime time;
    };

    /// One receiver as it is followed from moment to moment.
    struct Track {
        Receiver receiver;
        quint64 moments = 0;
        quint64 lastTold = 0;
        /// How often its moments came lately, as of its last.
        double often = 0;
        /// Whether it is kept in mind as heard again.
        bool isKept = false;
        /// In metres a second, north and east; NaN while not known.
        double north = qQNaN();
        double east = qQNaN();
        Heard speed;
        Heard altitude;
        /// A way of writing lately known to be this receiver's: until a moment holds one of its sentences,
        /// none tells what the receiver's moments hold.
        std::optional<Receiver> awaited;
        /// Of its last moments: the kind of sentence that opened each, and the kinds that it held.
        std::vector<std::pair<Kind, Kinds>> lately;
        /// Where and when its newest moment opened.
        NmeaSentence::Place latest;
        /// Where and when its moment given last opened, the way of writing and the kind of sentence that
        /// opened it, and the kinds that it and its parts given after it held.
        NmeaSentence::Place released;
        Receiver releasedWriter;
        Kind releasedOpening = Kind::Rmc;
        Kinds releasedKinds = 0;
    };

    /// One way of writing, and what it has shown of the receiver that it is.
    struct Writer {
        Receiver receiver;
        quint64 firstTold = 0;
        quint64 lastTold = 0;
        quint64 sentences = 0;
        /// How often it was heard lately, as of its last sentence.
        double often = 0;
        /// Whether it is kept in mind as heard again.
        bool isKept = false;
        /// Of its last two sentences of each kind of position, the newest first.
        std::array<QTime, 2> times[3];
        /// What it wrote of its newest moment and of the one before.
        QTime momentTime;
        Kinds momentKinds = 0;
        Kinds lastMomentKinds = 0;
        /// The older way of writing that it is taken to be the same receiver as.
        std::optional<Receiver> sameAs;
        /// The way of writing that it has lately given the moments of, and how many in a row.
        std::optional<Receiver> coinciding;
        int coincidences = 0;

        /// What it has written lately.
        Kinds kinds() const;
    };

    /// A position sentence lately heard.
    struct Said {
        Receiver writer;
        Kind kind;
        NmeaSentence::Place place;
        quint64 told = 0;
    };

    struct Moment {
        /// Of its track.
        Receiver receiver;
        quint64 serial = 0;
        /// Of the sentence that opened it, which those that join it are held against.
        NmeaSentence::Place place;
        Receiver placeWriter;
        Kind opening = Kind::Rmc;
        /// The writer of each kind of position sentence that it holds.
        std::optional<Receiver> writers[3];
        QTime times[3];
        bool hasVtg = false;
        /// What the receiver's like moments held lately; once it holds each of these, it is over.
        Kinds expected = 0;
        double latitude = 0;
        double longitude = 0;
        int placeDecimals = -1;
        double rmcSpeed = qQNaN();
        double vtgSpeed = qQNaN();
        double course = qQNaN();
        double altitude = qQNaN();
        double accuracy = qQNaN();
        bool isSimulated = false;
        bool isVouched = false;
        /// The count of sentences heard when it was last told something.
        quint64 lastTold = 0;
        Millis arrived{};
        /// Whether it is over, though its fix waits for those of the moments that began before it.
        bool isOver = false;
        /// Whether it is known to be one of two receivers' that are alike but for where they are.
        bool isTwin = false;
        /// Whether it began while another of its track at its time was still held.
        bool hasElder = false;

        Kinds held() const;
        QTime time() const;
    };

    void take(const QByteArray &line, QList<Fix> &fixes);
    void takeVtg(const NmeaSentence &vtg, QList<Fix> &fixes);
    void takePosition(const NmeaSentence &sentence, QList<Fix> &fixes);
    Writer *writerOf(const Receiver &receiver);
    /// Learns from \a sentence whether its writer is the same receiver as another way of writing.
    void compare(const NmeaSentence &sentence);
    /// Of \a one and \a other, which gave a moment alike at \a time.
    void coincide(const Receiver &one, const Receiver &other, QTime time);
    void tellApart(const Receiver &one, const Receiver &other);
    /// The receiver that \a writer is taken for, of whichever twin.
    Receiver receiverOf(const Receiver &writer);
    /// Whether \a sentence shows the receiver of \a moment to have gone on to another.
    static bool hasGoneOn(const Moment &moment, const NmeaSentence &sentence);
    /// Whether \a vtg is of the talker and source of one of the moment's sentences.
    static bool isAlongside(const Moment &moment, const NmeaSentence &vtg);
    Moment *momentFor(const NmeaSentence &sentence, const Receiver &receiver);
    Moment &open(const NmeaSentence &sentence, const Receiver &receiver, QList<Fix> &fixes);
    /// Makes \a moment the next of \a track.
    void join(Moment &moment, Track &track);
    Track &trackFor(const NmeaSentence::Place &place, const Receiver &receiver,
                    const std::optional<Receiver> &other);
    void tellTwinsApart(Moment &elder, Moment &younger);
    /// Where \a track would be at \a time, from \a last at the speed and course that it made last.
    static std::pair<double, double> foreseen(const Track &track, QTime time,
                                              const NmeaSentence::Place &last);
    Track *trackOf(const Receiver &receiver);
    void add(Moment &moment, const NmeaSentence &sentence);
    static bool isComplete(const Moment &moment);
    /// Whether \a moment is at the place of its track's moment given last, with a time the same or rounded
    /// apart: one that the receiver gave again, or a part of that which came apart from it, at its time or
    /// a second off.
    enum class Piece { None, Again, NewPart, LatePart };
    Piece pieceOf(const Moment &moment);
    /// Ends the moments that \a isOver picks, asked once of each that is not over yet, oldest first, and
    /// gives the fixes that may be given.
    void close(const std::function<bool(const Moment &)> &isOver, QList<Fix> &fixes);
    /// The same, without giving any.
    void end(const std::function<bool(const Moment &)> &isOver);
    /// Gives the fixes of the moments over, in the order that they began; \a isInOrder holds back those
    /// that began after one still open.
    void release(bool isInOrder, QList<Fix> &fixes);
    std::optional<Fix> fixOf(const Moment &moment);

    NmeaSentence::Reader reader_;
    QByteArray unfinishedLine_;
    Millis now_{};
    /// The oldest first.
    std::vector<Moment> moments_;
    std::vector<Track> tracks_;
    std::vector<Writer> writers_;
    std::vector<Said> said_;
    /// The moments lately found to be simulated.
    std::vector<std::pair<Receiver, NmeaSentence::Place>> simulated_;
    /// How many sentences that tell of a fix have been heard, the simulated ones aside.
    quint64 told_ = 0;
    /// A VTG that may have come before the other sentences of its moment.
    std::optional<NmeaSentence> earlyVtg_;
    quint64 earlyVtgTold_ = 0;
};

} // namespace pelorin
