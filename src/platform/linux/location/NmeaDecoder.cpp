#include "platform/linux/location/NmeaDecoder.h"

#include <QNmeaPositionInfoSource>

namespace pelorin {
namespace {

/// In metres. The accuracy is twice this times the HDOP: 12 m for an ordinary receiver at an HDOP of 2.
constexpr double rangeError = 3;
/// Enough for positions at 10 Hz in two kinds of sentence, with the rest once a second.
constexpr int usesOfAValue = 25;
/// Several times the longest legal sentence.
constexpr qsizetype longestLine = 512;

/// What stands before the last "$" is a tag block, or what is left of a sentence that was cut short.
QByteArray sentenceIn(const QByteArray &line)
{
    const qsizetype start = line.lastIndexOf('$');
    const QByteArray sentence = start < 0 ? QByteArray() : line.mid(start).trimmed();
    // Some makers' own sentences end in the same three letters as the standard ones.
    return sentence.startsWith("$P") ? QByteArray() : sentence;
}

} // namespace

/// Qt's reader of single sentences, without the timers and the buffering of its source.
class NmeaDecoder::Parser : private QNmeaPositionInfoSource
{
public:
    Parser()
        : QNmeaPositionInfoSource(RealTimeMode)
    {
        setUserEquivalentRangeError(rangeError);
    }

    /// Gives nothing unless the sentence is whole and belongs to a fix.
    std::optional<QGeoPositionInfo> parse(const QByteArray &sentence)
    {
        QGeoPositionInfo info;
        bool hasFix = false;
        if (parsePosInfoFromNmeaData(sentence.constData(), int(sentence.size()), &info, &hasFix) && hasFix)
            return info;
        return std::nullopt;
    }
};

NmeaDecoder::NmeaDecoder()
    : parser_(std::make_unique<Parser>())
{}

NmeaDecoder::~NmeaDecoder() = default;

std::optional<NmeaDecoder::Fix> NmeaDecoder::decode(const QByteArray &line)
{
    const auto info = parser_->parse(sentenceIn(line));
    if (!info)
        return std::nullopt;

    const QGeoCoordinate place = info->coordinate();
    if (const double accuracy = info->attribute(QGeoPositionInfo::HorizontalAccuracy); accuracy > 0)
        accuracy_.hear(accuracy);
    speed_.hear(info->attribute(QGeoPositionInfo::GroundSpeed));
    altitude_.hear(place.altitude());
    if (!place.isValid())
        return std::nullopt;

    const LocationUpdate update{
        .latitude = place.latitude(),
        .longitude = place.longitude(),
        .accuracy = accuracy_.useOr(nominalAccuracy),
        .speed = speed_.useOr(qQNaN()),
        .altitude = altitude_.useOr(qQNaN()),
    };
    return Fix{update, info->timestamp().time()};
}

std::optional<NmeaDecoder::Fix> NmeaDecoder::feed(const QByteArray &bytes)
{
    QList<QByteArray> lines = unfinishedLine_.append(bytes).replace('\r', '\n').split('\n');
    unfinishedLine_ = lines.takeLast().right(longestLine);
    std::optional<Fix> newest;
    for (const QByteArray &line : std::as_const(lines)) {
        if (const auto fix = decode(line))
            newest = fix;
    }
    return newest;
}

void NmeaDecoder::Recent::hear(double value)
{
    if (!qIsFinite(value))
        return;
    value_ = value;
    usesLeft_ = usesOfAValue;
}

double NmeaDecoder::Recent::useOr(double fallback)
{
    if (usesLeft_ == 0)
        return fallback;
    --usesLeft_;
    return value_;
}

} // namespace pelorin
