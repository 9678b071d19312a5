#include "platform/linux/location/NmeaSentence.h"

#include <QNmeaPositionInfoSource>

#include <algorithm>
#include <cmath>

namespace pelorin {
namespace {

/// In metres. The accuracy is twice this times the HDOP: 12 m for an ordinary receiver at an HDOP of 2.
constexpr double rangeError = 3;
/// In metres a second.
constexpr double knot = 1852.0 / 3600;

/// What stands before the last "$" is a tag block, or what is left of a sentence that was cut short.
/// A sentence ends with its checksum: of one that goes on after a "*", a byte was spoilt on the way,
/// and the digits after it may sum the part before by chance.
QByteArray sentenceIn(const QByteArray &line)
{
    const qsizetype start = line.lastIndexOf('$');
    const QByteArray sentence = start < 0 ? QByteArray() : line.mid(start).trimmed();
    // Some makers' own sentences end in the same three letters as the standard ones.
    if (sentence.startsWith("$P") || sentence.size() < 4 || sentence.indexOf('*') != sentence.size() - 3)
        return {};
    return sentence;
}

/// Where the latitude stands in a sentence split at its commas; the longitude is two further on.
int latitudeField(const QByteArray &sentence)
{
    const QByteArray kind = sentence.mid(3, 3);
    return kind == "RMC" ? 3 : kind == "GGA" ? 2 : kind == "GLL" ? 1 : -1;
}

/// What a sentence says of the fix that it gives.
enum class Verdict { None, True, Simulated };

/// Of a mode as RMC, GLL and VTG give it: N is void, E estimated, S simulated and M manual input.
Verdict verdictOfMode(const QByteArray &mode)
{
    return mode == "N" || mode == "E"   ? Verdict::None
           : mode == "S" || mode == "M" ? Verdict::Simulated
                                        : Verdict::True;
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

/// Whether \a field is a number written plainly, with digits and at most one point, and a sign only where
/// \a mayBeNegative: of another form, such as 1e3 or inf, a receiver writes none.
bool isPlainNumber(const QByteArray &field, bool mayBeNegative = false)
{
    const QByteArray number = mayBeNegative && field.startsWith('-') ? field.mid(1) : field;
    return !number.isEmpty() && number != "." && number.count('.') <= 1
           && isDigits(QByteArray(number).replace(".", ""));
}

/// \a value where \a field is a plain number, else unknown.
double ifPlain(double value, const QByteArray &field, bool mayBeNegative = false)
{
    return isPlainNumber(field, mayBeNegative) ? value : qQNaN();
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

NmeaReceiver receiverOf(const QByteArray &line, const QByteArray &sentence)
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

/// \a field as a course in degrees, where it is one.
double courseIn(const QByteArray &field)
{
    const double course = ifPlain(field.toDouble(), field);
    return course < 360 ? course : qQNaN();
}

} // namespace

bool NmeaSentence::Place::isSame(const Place &other, const NmeaReceiver &receiver,
                                 const NmeaReceiver &otherReceiver) const
{
    const auto isNear = [](double a, double b, int decimals, int otherDecimals) {
        const double rounding = (std::pow(10, -decimals) + std::pow(10, -otherDecimals)) / 2;
        return std::abs(a - b) * 60 <= rounding + 1e-9;
    };
    return isNear(latitude, other.latitude, receiver.latitudeDecimals, otherReceiver.latitudeDecimals)
           && isNear(longitude, other.longitude, receiver.longitudeDecimals, otherReceiver.longitudeDecimals);
}

/// Qt's reader of single sentences, without the timers and the buffering of its source. It checks the
/// checksum, and reads the numbers that the fields checked here hold.
class NmeaSentence::Reader::Parser : private QNmeaPositionInfoSource
{
public:
    Parser()
        : QNmeaPositionInfoSource(RealTimeMode)
    {
        setUserEquivalentRangeError(rangeError);
    }

    /// Gives nothing unless the sentence is whole and can be read.
    std::optional<QGeoPositionInfo> parse(const QByteArray &sentence)
    {
        QGeoPositionInfo info;
        bool hasFix = false;
        if (parsePosInfoFromNmeaData(sentence.constData(), int(sentence.size()), &info, &hasFix))
            return info;
        return std::nullopt;
    }
};

NmeaSentence::Reader::Reader()
    : parser_(std::make_unique<Parser>())
{}

NmeaSentence::Reader::~Reader() = default;

std::optional<NmeaSentence> NmeaSentence::Reader::read(const QByteArray &line) const
{
    const QByteArray sentence = sentenceIn(line);
    const QList<QByteArray> fields = sentence.left(sentence.indexOf('*')).split(',');
    const QByteArray kind = sentence.mid(3, 3);
    const bool isKnown = kind == "VTG" || latitudeField(sentence) >= 0;
    const std::optional<QGeoPositionInfo> info = isKnown ? parser_->parse(sentence) : std::nullopt;
    if (!info)
        return std::nullopt;
    const double speed = info->attribute(QGeoPositionInfo::GroundSpeed);
    NmeaSentence read{.receiver = receiverOf(line, sentence), .kind = Kind::Vtg};
    if (kind == "VTG") {
        // Course true, course magnetic, speed in knots, speed in km/h, each followed by its letter; a mode.
        // Qt reads the km/h alone, which most receivers round to one decimal as they do the knots.
        if (fields.value(6) == "N")
            read.speed = ifPlain(fields.value(5).toDouble() * knot, fields.value(5));
        if (qIsNaN(read.speed) && fields.value(8) == "K")
            read.speed = ifPlain(speed, fields.value(7));
        if (fields.value(2) == "T")
            read.course = courseIn(fields.value(1));
        if (verdictOfMode(fields.value(9)) != Verdict::True || qIsNaN(read.speed))
            return std::nullopt;
        return read;
    }

    const int latitude = latitudeField(sentence);
    if (latitude < 0 || !isAngle(fields.value(latitude), fields.value(latitude + 1), "NS", 90)
        || !isAngle(fields.value(latitude + 2), fields.value(latitude + 3), "EW", 180))
        return std::nullopt;
    Verdict verdict = Verdict::None;
    if (kind == "GGA") {
        read.kind = Kind::Gga;
        const QByteArray quality = fields.value(6);
        if (quality.size() == 1 && isDigits(quality) && quality != "0" && quality != "6")
            verdict = quality == "7" || quality == "8" ? Verdict::Simulated : Verdict::True;
        read.isVouched = true;
        if (const double accuracy = info->attribute(QGeoPositionInfo::HorizontalAccuracy); accuracy > 0)
            read.accuracy = ifPlain(accuracy, fields.value(8));
        read.altitude = ifPlain(info->coordinate().altitude(), fields.value(9), true);
    } else if (kind == "RMC") {
        read.kind = Kind::Rmc;
        if (fields.value(2) == "A")
            verdict = verdictOfMode(fields.value(12));
        read.isVouched = !fields.value(12).isEmpty();
        read.speed = ifPlain(speed, fields.value(7));
        read.course = courseIn(fields.value(8));
    } else {
        read.kind = Kind::Gll;
        if (fields.value(6) == "A")
            verdict = verdictOfMode(fields.value(7));
        read.isVouched = !fields.value(7).isEmpty();
    }
    const QGeoCoordinate place = info->coordinate();
    if (verdict == Verdict::None || !place.isValid())
        return std::nullopt;
    read.isSimulated = verdict == Verdict::Simulated;
    read.place = Place{
        // Of a time that cannot be read, Qt would make midnight.
        .time = timeIn(fields.value(timeField(sentence))),
        .latitude = place.latitude(),
        .longitude = place.longitude(),
    };
    return read;
}

} // namespace pelorin
