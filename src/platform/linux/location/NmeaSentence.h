#pragma once

#include <QByteArray>
#include <QTime>
#include <QtNumeric>

#include <memory>
#include <optional>

namespace pelorin {

/// What tells apart the receivers on one network, as far as their sentences show it.
struct NmeaReceiver {
    /// The source that a multiplexer names in a tag block; empty without one.
    QByteArray source;
    QByteArray talker;
    /// How many decimals of a minute it writes, which differs from one make to another.
    int latitudeDecimals = 0;
    int longitudeDecimals = 0;
    /// Of receivers alike in all of the above, which one: they are told apart by where they are.
    int twin = 0;

    bool operator==(const NmeaReceiver &) const = default;
};

/// What one NMEA 0183 sentence tells of a fix: an RMC, GGA or GLL of a position, or a VTG of the speed.
///
/// Only a sentence that is whole, whose checksum holds and whose fields are of the forms that receivers
/// write is read: an angle as degrees and minutes within range, a time as hhmmss, numbers plainly. A void,
/// estimated or no-fix sentence tells nothing, and nor do all other kinds of traffic.
struct NmeaSentence {
    enum class Kind { Rmc, Gga, Gll, Vtg };

    /// Of a position sentence.
    struct Place {
        /// Invalid where it cannot be read.
        QTime time;
        double latitude = 0;
        double longitude = 0;

        /// Whether the two places are the same, each being within half a unit of its last decimal of the
        /// true one.
        bool isSame(const Place &other, const NmeaReceiver &receiver,
                    const NmeaReceiver &otherReceiver) const;
        bool operator==(const Place &) const = default;
    };

    /// Reads one line, which may begin with a tag block or with what is left of a sentence cut short.
    class Reader
    {
    public:
        Reader();
        ~Reader();

        std::optional<NmeaSentence> read(const QByteArray &line) const;

    private:
        class Parser;
        std::unique_ptr<Parser> parser_;
    };

    NmeaReceiver receiver;
    Kind kind = Kind::Rmc;
    /// None for a VTG, which gives neither a time nor a place.
    std::optional<Place> place;
    /// Of a simulated or manual fix, which the receiver gives as if it were true.
    bool isSimulated = false;
    /// Whether it says itself how its fix was made: an RMC or GLL that names its mode, or a GGA.
    bool isVouched = false;
    /// Over the ground, in metres a second, and in degrees from true north; NaN where not given.
    double speed = qQNaN();
    double course = qQNaN();
    /// Of a GGA: in metres, and of its HDOP.
    double altitude = qQNaN();
    double accuracy = qQNaN();
};

} // namespace pelorin
