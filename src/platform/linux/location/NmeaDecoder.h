#pragma once

#include "platform/LocationService.h"

#include <QTime>

namespace pelorin {

/// Makes location updates of NMEA 0183 sentences.
///
/// A receiver spreads one fix over several sentences, so each position is completed with the speed,
/// altitude and accuracy heard last. Void fixes, damaged lines and all other traffic give nothing.
class NmeaDecoder
{
public:
    /// In metres, for a fix that comes without a dilution of precision, as on networks that carry only RMC.
    static constexpr double nominalAccuracy = 10;

    struct Fix {
        LocationUpdate update;
        /// The receiver's time of day, if it gave one.
        QTime time;
    };

    NmeaDecoder();
    ~NmeaDecoder();

    /// Takes one line, with or without its ending.
    std::optional<Fix> decode(const QByteArray &line);
    /// Takes the next bytes of a stream, cut anywhere, and gives the newest fix that they complete.
    std::optional<Fix> feed(const QByteArray &bytes);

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

    std::unique_ptr<Parser> parser_;
    QByteArray unfinishedLine_;
    Recent accuracy_;
    Recent speed_;
    Recent altitude_;
};

} // namespace pelorin
