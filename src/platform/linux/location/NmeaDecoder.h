#pragma once

#include "platform/LocationService.h"

#include <QTime>

#include <vector>

namespace pelorin {

/// Makes location updates of NMEA 0183 sentences.
///
/// A receiver spreads one fix over several sentences, so each position is completed with the speed,
/// altitude and accuracy that the same receiver told last. Void fixes, damaged lines and all other
/// traffic give nothing.
class NmeaDecoder
{
public:
    /// In metres, for a fix that comes without a dilution of precision, as on networks that carry only RMC.
    static constexpr double nominalAccuracy = 10;

    /// What tells apart the receivers on one network, as far as their sentences show it.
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
        LocationUpdate update;
        /// The receiver's time of day, if it gave one that can be read.
        QTime time;
        Receiver receiver;
    };

    NmeaDecoder();
    ~NmeaDecoder();

    /// Takes one line, with or without its ending.
    std::optional<Fix> decode(const QByteArray &line);
    /// Takes the next bytes of a stream, cut anywhere, and gives the fixes that they complete, in order.
    QList<Fix> feed(const QByteArray &bytes);

private:
    class Parser;

    /// A value that is forgotten when many positions have come without it.
    class Recent
    {
    public:
        /// Ignores what is not a finite number.
        void hear(double value);
        double useOr(double fallback);

    private:
        double value_ = 0;
        int usesLeft_ = 0;
    };

    /// What one receiver told last.
    struct Heard {
        Receiver receiver;
        Recent accuracy;
        Recent speed;
        Recent altitude;
    };

    Heard &heardFrom(const Receiver &receiver);

    std::unique_ptr<Parser> parser_;
    QByteArray unfinishedLine_;
    /// The receiver heard longest ago first.
    std::vector<Heard> heard_;
};

} // namespace pelorin
