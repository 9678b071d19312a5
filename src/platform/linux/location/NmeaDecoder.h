#pragma once

#include "platform/LocationService.h"

#include <QTime>

#include <vector>

namespace pelorin {

/// Makes location updates of NMEA 0183 sentences.
///
/// A receiver spreads the fix of one moment over several sentences, whose talkers and decimals may
/// differ. Those of one source that give one time and one place, the same within the rounding of each,
/// are one fix: its RMC gives the speed, or where that has none a VTG heard with them; its GGA gives the
/// altitude and, of the HDOP, the accuracy. What the moment's sentences leave empty is unknown, and the
/// accuracy then the nominal one: keeping a receiver's last HDOP is for whoever follows that receiver. A
/// moment that one of its sentences calls simulated or manual gives nothing, and nor do void and
/// estimated fixes, damaged lines and all other traffic.
///
/// A moment is over when a sentence that it holds comes again, when it holds each kind of sentence that
/// came with that receiver's last moments, when several sentences of other moments have come since its
/// last, when a stream holds more moments at once than a boat has receivers, or when the caller says that
/// the stream has paused or ended. Its fix is given then, after those of the moments that began before it,
/// or at a pause at the latest.
class NmeaDecoder
{
public:
    /// In metres, for a fix that comes without a dilution of precision, as on networks that carry only RMC.
    static constexpr double nominalAccuracy = 10;

    /// What tells apart the receivers on one network, as far as their sentences show it: that of a
    /// moment's RMC, or without one of its GGA, or else of its GLL.
    struct Receiver {
        /// The source that a multiplexer names in a tag block; empty without one.
        QByteArray source;
        QByteArray talker;
        /// How many decimals of a minute it writes, which differs from one make to another.
        int latitudeDecimals = 0;
        int longitudeDecimals = 0;

        bool operator==(const Receiver &) const = default;
    };

    struct Fix {
        /// Speed and altitude are NaN where the moment's sentences leave them empty.
        LocationUpdate update;
        /// The receiver's time of day, if it gave one that can be read.
        QTime time;
        Receiver receiver;
        /// The receiver as each of the moment's position sentences shows it, the one above first.
        QList<Receiver> receivers;
        /// Whether the accuracy is of the moment's HDOP; without one, it is the nominal accuracy.
        bool hasDilution = false;
    };

    NmeaDecoder();
    ~NmeaDecoder();

    /// Takes one line, with or without its ending, as the last of a stream: the fix that it ends with.
    std::optional<Fix> decode(const QByteArray &line);
    /// Takes the next bytes of a stream, cut anywhere, and gives the fixes whose moments they show to
    /// be over, in the order that these end.
    QList<Fix> feed(const QByteArray &bytes);
    /// Gives the fixes of the moments held that nothing more is known to come for, as at a pause in a
    /// live stream, and those over that wait for another. One whose RMC or GLL names no mode waits for
    /// what a GGA may say of it.
    QList<Fix> settle();
    /// Gives the fixes of all the moments held, the unfinished line taken as the last, as at the end of
    /// a stream.
    QList<Fix> finish();

private:
    enum class Kind { Rmc, Gga, Gll, Vtg };

    /// What one receiver writes in one kind of sentence.
    struct Signature {
        Receiver receiver;
        Kind kind;

        bool operator==(const Signature &) const = default;
    };

    /// The source, time and place that a moment's sentences share.
    struct Key {
        QByteArray source;
        QTime time;
        double latitude = 0;
        double longitude = 0;
        int latitudeDecimals = 0;
        int longitudeDecimals = 0;

        /// Whether the two are one moment, their places being the same within their rounding.
        bool isSame(const Key &other) const;
        /// Whether the places are too far apart to be one receiver's within a few moments.
        bool isFarFrom(const Key &other) const;
    };

    /// What one sentence tells of its moment.
    struct Part {
        Signature signature;
        /// None for a VTG, which gives neither a time nor a place.
        std::optional<Key> key;
        bool isSimulated = false;
        /// Whether it says itself how its fix was made, as an RMC or GLL with a mode, or any GGA does.
        bool isVouched = false;
        double speed = qQNaN();
        double altitude = qQNaN();
        double accuracy = qQNaN();
    };

    struct Moment {
        Key key;
        std::vector<Signature> held;
        /// What came with the same sentences lately; once it holds a sentence of each of their kinds,
        /// however written, the moment is over.
        std::vector<Signature> expected;
        std::optional<Receiver> receivers[3];
        double latitude = 0;
        double longitude = 0;
        int placeDecimals = -1;
        double rmcSpeed = qQNaN();
        double vtgSpeed = qQNaN();
        double altitude = qQNaN();
        double accuracy = qQNaN();
        bool isSimulated = false;
        bool isVouched = false;
        /// The count of sentences heard when it was last told something.
        quint64 lastTold = 0;
        /// Whether it is over, though its fix waits for those of the moments that began before it.
        bool isOver = false;
    };

    /// A sentence lately heard, and the moment that it came in.
    struct Heard {
        Signature signature;
        Key key;
    };

    std::optional<Part> partOf(const QByteArray &line) const;
    void take(const QByteArray &line, QList<Fix> &fixes);
    Moment *momentFor(const Part &part);
    static bool holdsKind(const Moment &moment, Kind kind);
    /// Whether \a vtg is of the talker and source of one of the moment's sentences.
    static bool isAlongside(const Moment &moment, const Part &vtg);
    Moment &open(const Part &part, QList<Fix> &fixes);
    void add(Moment &moment, const Part &part);
    /// What came with \a signature in the moments lately heard near the place of \a key, other than that
    /// of \a key.
    std::vector<Signature> expectedWith(const Signature &signature, const Key &key) const;
    /// Ends the moments that \a isOver picks, asked once of each that is not over yet, oldest first.
    void close(const std::function<bool(const Moment &)> &isOver, QList<Fix> &fixes);
    /// Gives the fixes of the moments over, in the order that they began; \a isInOrder holds back those
    /// that began after one still open.
    void release(bool isInOrder, QList<Fix> &fixes);
    static std::optional<Fix> fixOf(const Moment &moment);

    class Parser;
    std::unique_ptr<Parser> parser_;
    QByteArray unfinishedLine_;
    /// The oldest first.
    std::vector<Moment> moments_;
    std::vector<Heard> heard_;
    /// The moments lately found to be simulated.
    std::vector<Key> simulated_;
    /// How many sentences that tell of a fix have been heard.
    quint64 told_ = 0;
    /// A VTG that may have come before the other sentences of its moment.
    std::optional<Part> earlyVtg_;
    quint64 earlyVtgTold_ = 0;
};

} // namespace pelorin
