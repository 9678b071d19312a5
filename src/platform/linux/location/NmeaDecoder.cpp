#include "platform/linux/location/NmeaDecoder.h"

#include <QNmeaPositionInfoSource>

#include <algorithm>

namespace pelorin {
namespace {

/// In metres. The accuracy is twice this times the HDOP: 12 m for an ordinary receiver at an HDOP of 2.
constexpr double rangeError = 3;
/// Enough for positions at 10 Hz in two kinds of sentence, with the rest once a second.
constexpr int usesOfAValue = 25;
/// Several times the longest legal sentence.
constexpr qsizetype longestLine = 512;
/// More than a boat's network carries: of a stream that seems to hold more, the oldest are forgotten.
constexpr size_t mostReceivers = 4;

/// What stands before the last "$" is a tag block, or what is left of a sentence that was cut short.
QByteArray sentenceIn(const QByteArray &line)
{
    const qsizetype start = line.lastIndexOf('$');
    const QByteArray sentence = start < 0 ? QByteArray() : line.mid(start).trimmed();
    // The checksum ends a sentence. One that goes on after it was damaged on the way, so that a
    // comma reads as an asterisk, and its checksum is taken over a part of it only.
    if (sentence.indexOf('*') != sentence.size() - 3)
        return {};
    // Some makers' own sentences end in the same three letters as the standard ones.
    return sentence.startsWith("$P") ? QByteArray() : sentence;
}

/// Where the latitude stands in a sentence split at its commas; the longitude is two further on.
int latitudeField(const QByteArray &sentence)
{
    const QByteArray kind = sentence.mid(3, 3);
    return kind == "RMC" ? 3 : kind == "GGA" ? 2 : kind == "GLL" ? 1 : -1;
}

/// Where the time of day stands in a sentence split at its commas.
int timeField(const QByteArray &sentence)
{
    const QByteArray kind = sentence.mid(3, 3);
    return kind == "GLL" ? 5 : 1;
}

bool isDigits(const QByteArray &text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether \a field is an angle written as degrees and minutes, with nothing but digits and at most
/// one point, as ddmm.mmm for a latitude and dddmm.mmm for a longitude, and is at most \a mostDegrees.
bool isAngle(const QByteArray &field, const QByteArray &hemisphere, const char *hemispheres, int mostDegrees)
{
    const qsizetype point = field.contains('.') ? field.indexOf('.') : field.size();
    const QByteArray whole = field.left(point);
    const QByteArray fraction = field.mid(point + 1);
    const qsizetype degreeDigits = mostDegrees < 100 ? 2 : 3;
    if (whole.size() < 2 || whole.size() > degreeDigits + 2 || !isDigits(whole) || !isDigits(fraction))
        return false;
    if (hemisphere.size() != 1 || (hemisphere[0] != hemispheres[0] && hemisphere[0] != hemispheres[1]))
        return false;
    const int degrees = whole.chopped(2).toInt();
    const double minutes = whole.right(2).toInt() + ("0." + fraction).toDouble();
    return minutes < 60 && (degrees < mostDegrees || (degrees == mostDegrees && minutes == 0));
}

/// Whether the receiver says that the fix of a position sentence is a true one, neither void nor
/// only estimated, and gives its place in a form that can be read.
bool isTrueFix(const QList<QByteArray> &fields, int latitude)
{
    if (!isAngle(fields.value(latitude), fields.value(latitude + 1), "NS", 90)
        || !isAngle(fields.value(latitude + 2), fields.value(latitude + 3), "EW", 180))
        return false;
    const QByteArray kind = fields.value(0).mid(3, 3);
    const auto isTrueMode = [](const QByteArray &mode) { return mode != "N" && mode != "E"; };
    if (kind == "GGA") {
        const QByteArray quality = fields.value(6);
        return quality.size() == 1 && isDigits(quality) && quality != "0" && quality != "6";
    }
    if (kind == "RMC")
        return fields.value(2) == "A" && isTrueMode(fields.value(12));
    return fields.value(6) == "A" && isTrueMode(fields.value(7));
}

/// The time of day as hhmmss, with or without a fraction of a second; an invalid time if it cannot be read.
QTime timeIn(const QByteArray &field)
{
    const QByteArray whole = field.left(6);
    const QByteArray fraction = field.mid(7);
    if (whole.size() != 6 || !isDigits(whole) || (field.size() > 6 && field[6] != '.') || !isDigits(fraction))
        return {};
    const auto number = [&](int at) { return whole.mid(at, 2).toInt(); };
    const int millis = int(("0." + fraction).toDouble() * 1000);
    return QTime(number(0), number(2), number(4), std::min(millis, 999));
}

int decimalsOf(const QByteArray &number)
{
    const qsizetype point = number.indexOf('.');
    return point < 0 ? 0 : int(number.size() - point - 1);
}

/// The source that a tag block names, as in \s:plotter,c:1709629200*3A\ before a sentence.
QByteArray sourceIn(const QByteArray &tagBlock)
{
    for (const QByteArray &field : tagBlock.left(tagBlock.indexOf('*')).split(',')) {
        const QByteArray parameter = field.startsWith('\\') ? field.mid(1) : field;
        if (parameter.startsWith("s:"))
            return parameter.mid(2);
    }
    return {};
}

NmeaDecoder::Receiver receiverOf(const QByteArray &line, const QByteArray &sentence)
{
    const QList<QByteArray> fields = sentence.left(sentence.indexOf('*')).split(',');
    const int latitude = latitudeField(sentence);
    return {
        .source = sourceIn(line.left(line.lastIndexOf('$'))),
        .talker = sentence.mid(1, 2),
        .latitudeDecimals = decimalsOf(fields.value(latitude)),
        .longitudeDecimals = decimalsOf(fields.value(latitude + 2)),
    };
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
    const QByteArray sentence = sentenceIn(line);
    const int latitude = latitudeField(sentence);
    const QList<QByteArray> fields = sentence.left(sentence.indexOf('*')).split(',');
    if (latitude < 0 || !isTrueFix(fields, latitude))
        return std::nullopt;
    const auto info = parser_->parse(sentence);
    if (!info || !info->coordinate().isValid())
        return std::nullopt;

    const Receiver receiver = receiverOf(line, sentence);
    Heard &heard = heardFrom(receiver);
    const QGeoCoordinate place = info->coordinate();
    if (const double accuracy = info->attribute(QGeoPositionInfo::HorizontalAccuracy); accuracy > 0)
        heard.accuracy.hear(accuracy);
    heard.speed.hear(info->attribute(QGeoPositionInfo::GroundSpeed));
    heard.altitude.hear(place.altitude());

    const LocationUpdate update{
        .latitude = place.latitude(),
        .longitude = place.longitude(),
        .accuracy = heard.accuracy.useOr(nominalAccuracy),
        .speed = heard.speed.useOr(qQNaN()),
        .altitude = heard.altitude.useOr(qQNaN()),
    };
    // Of a time that cannot be read, Qt would make midnight.
    return Fix{update, timeIn(fields.value(timeField(sentence))), receiver};
}

QList<NmeaDecoder::Fix> NmeaDecoder::feed(const QByteArray &bytes)
{
    QList<QByteArray> lines = unfinishedLine_.append(bytes).replace('\r', '\n').split('\n');
    unfinishedLine_ = lines.takeLast().right(longestLine);
    QList<Fix> fixes;
    for (const QByteArray &line : std::as_const(lines)) {
        if (auto fix = decode(line))
            fixes.append(std::move(*fix));
    }
    return fixes;
}

NmeaDecoder::Heard &NmeaDecoder::heardFrom(const Receiver &receiver)
{
    const auto known = std::ranges::find(heard_, receiver, &Heard::receiver);
    if (known != heard_.end()) {
        std::rotate(known, known + 1, heard_.end());
    } else {
        if (heard_.size() == mostReceivers)
            heard_.erase(heard_.begin());
        heard_.push_back({receiver});
    }
    return heard_.back();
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
