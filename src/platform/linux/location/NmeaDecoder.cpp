#include "platform/linux/location/NmeaDecoder.h"

#include <QNmeaPositionInfoSource>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace pelorin {
namespace {

/// In metres. The accuracy is twice this times the HDOP: 12 m for an ordinary receiver at an HDOP of 2.
constexpr double rangeError = 3;
/// In metres a second.
constexpr double knot = 1852.0 / 3600;
/// Several times the longest legal sentence.
constexpr qsizetype longestLine = 512;
/// More than a boat's network carries: of a stream that seems to hold more moments at once, the oldest
/// is taken to be over.
constexpr size_t mostMoments = 4;
/// The sentences lately heard: those of a few seconds of one receiver among others'.
constexpr size_t mostHeard = 32;
/// How many sentences of other moments may come between two of one moment, as on a network where
/// receivers talk at once.
constexpr quint64 longestInterruption = 8;
/// In degrees: farther than a boat goes in the moments that are kept in mind.
constexpr double farAway = 0.01;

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

template <typename T>
bool holds(const std::vector<T> &values, const T &value)
{
    return std::ranges::find(values, value) != values.end();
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

/// Qt's reader of single sentences, without the timers and the buffering of its source. It checks the
/// checksum, and reads the numbers that the fields checked here hold.
class NmeaDecoder::Parser : private QNmeaPositionInfoSource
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

NmeaDecoder::NmeaDecoder()
    : parser_(std::make_unique<Parser>())
{}

NmeaDecoder::~NmeaDecoder() = default;

bool NmeaDecoder::Key::isSame(const Key &other) const
{
    // Each is within half a unit of its last decimal of the true place.
    const auto isNear = [](double a, double b, int decimals, int otherDecimals) {
        const double rounding = (std::pow(10, -decimals) + std::pow(10, -otherDecimals)) / 2;
        return std::abs(a - b) * 60 <= rounding + 1e-9;
    };
    return source == other.source && time == other.time
           && isNear(latitude, other.latitude, latitudeDecimals, other.latitudeDecimals)
           && isNear(longitude, other.longitude, longitudeDecimals, other.longitudeDecimals);
}

bool NmeaDecoder::Key::isFarFrom(const Key &other) const
{
    return std::abs(latitude - other.latitude) > farAway || std::abs(longitude - other.longitude) > farAway;
}

std::optional<NmeaDecoder::Part> NmeaDecoder::partOf(const QByteArray &line) const
{
    const QByteArray sentence = sentenceIn(line);
    const QList<QByteArray> fields = sentence.left(sentence.indexOf('*')).split(',');
    const QByteArray kind = sentence.mid(3, 3);
    const bool isKnown = kind == "VTG" || latitudeField(sentence) >= 0;
    const std::optional<QGeoPositionInfo> info = isKnown ? parser_->parse(sentence) : std::nullopt;
    if (!info)
        return std::nullopt;
    const double speed = info->attribute(QGeoPositionInfo::GroundSpeed);
    Part part{.signature = {receiverOf(line, sentence), Kind::Vtg}};
    if (kind == "VTG") {
        // Course true, course magnetic, speed in knots, speed in km/h, each followed by its letter; a mode.
        // Qt reads the km/h alone, which most receivers round to one decimal as they do the knots.
        if (fields.value(6) == "N")
            part.speed = ifPlain(fields.value(5).toDouble() * knot, fields.value(5));
        if (qIsNaN(part.speed) && fields.value(8) == "K")
            part.speed = ifPlain(speed, fields.value(7));
        if (verdictOfMode(fields.value(9)) != Verdict::True || qIsNaN(part.speed))
            return std::nullopt;
        return part;
    }

    const int latitude = latitudeField(sentence);
    if (latitude < 0 || !isAngle(fields.value(latitude), fields.value(latitude + 1), "NS", 90)
        || !isAngle(fields.value(latitude + 2), fields.value(latitude + 3), "EW", 180))
        return std::nullopt;
    Verdict verdict = Verdict::None;
    if (kind == "GGA") {
        part.signature.kind = Kind::Gga;
        const QByteArray quality = fields.value(6);
        if (quality.size() == 1 && isDigits(quality) && quality != "0" && quality != "6")
            verdict = quality == "7" || quality == "8" ? Verdict::Simulated : Verdict::True;
        part.isVouched = true;
        if (const double accuracy = info->attribute(QGeoPositionInfo::HorizontalAccuracy); accuracy > 0)
            part.accuracy = ifPlain(accuracy, fields.value(8));
        part.altitude = ifPlain(info->coordinate().altitude(), fields.value(9), true);
    } else if (kind == "RMC") {
        part.signature.kind = Kind::Rmc;
        if (fields.value(2) == "A")
            verdict = verdictOfMode(fields.value(12));
        part.isVouched = !fields.value(12).isEmpty();
        part.speed = ifPlain(speed, fields.value(7));
    } else {
        part.signature.kind = Kind::Gll;
        if (fields.value(6) == "A")
            verdict = verdictOfMode(fields.value(7));
        part.isVouched = !fields.value(7).isEmpty();
    }
    const QGeoCoordinate place = info->coordinate();
    if (verdict == Verdict::None || !place.isValid())
        return std::nullopt;
    part.isSimulated = verdict == Verdict::Simulated;
    part.key = Key{
        .source = part.signature.receiver.source,
        // Of a time that cannot be read, Qt would make midnight.
        .time = timeIn(fields.value(timeField(sentence))),
        .latitude = place.latitude(),
        .longitude = place.longitude(),
        .latitudeDecimals = part.signature.receiver.latitudeDecimals,
        .longitudeDecimals = part.signature.receiver.longitudeDecimals,
    };
    return part;
}

std::optional<NmeaDecoder::Fix> NmeaDecoder::decode(const QByteArray &line)
{
    QList<Fix> fixes;
    take(line, fixes);
    close([](const Moment &) { return true; }, fixes);
    return fixes.isEmpty() ? std::nullopt : std::optional(fixes.last());
}

QList<NmeaDecoder::Fix> NmeaDecoder::feed(const QByteArray &bytes)
{
    QList<QByteArray> lines = unfinishedLine_.append(bytes).replace('\r', '\n').split('\n');
    unfinishedLine_ = lines.takeLast().right(longestLine);
    QList<Fix> fixes;
    for (const QByteArray &line : std::as_const(lines))
        take(line, fixes);
    return fixes;
}

QList<NmeaDecoder::Fix> NmeaDecoder::settle()
{
    QList<Fix> fixes;
    close([](const Moment &moment) { return moment.expected.empty() && moment.isVouched; }, fixes);
    // What was sent at once has come in its order; a moment still held need not hold back the rest.
    release(false, fixes);
    return fixes;
}

QList<NmeaDecoder::Fix> NmeaDecoder::finish()
{
    QList<Fix> fixes;
    take(std::exchange(unfinishedLine_, {}), fixes);
    close([](const Moment &) { return true; }, fixes);
    return fixes;
}

void NmeaDecoder::take(const QByteArray &line, QList<Fix> &fixes)
{
    std::optional<Part> part = partOf(line);
    if (!part)
        return;
    // What comes late for a simulated moment is simulated too.
    part->isSimulated =
        part->isSimulated || (part->key && std::ranges::any_of(simulated_, [&](const Key &key) {
                                  return key.isSame(*part->key);
                              }));
    ++told_;
    // The receiver has gone on to its next moment, and so have those heard before its last. A moment that
    // has not been told of for a while is over too. A VTG shows neither: two receivers may write it alike.
    const auto next = std::ranges::find_if(moments_ | std::views::reverse, [&](const Moment &moment) {
        return part->key && !moment.isOver && holds(moment.held, part->signature);
    });
    const Moment *newestOver = next == moments_.rend() ? nullptr : &*next;
    close(
        [&, over = newestOver != nullptr](const Moment &moment) mutable {
            const bool isOver = over || told_ - moment.lastTold > longestInterruption;
            over = over && &moment != newestOver;
            return isOver;
        },
        fixes);
    Moment *moment = momentFor(*part);
    if (!moment && !part->key) {
        earlyVtg_ = part;
        earlyVtgTold_ = told_;
        return;
    }
    if (!moment)
        moment = &open(*part, fixes);
    add(*moment, *part);
    if (earlyVtg_ && earlyVtgTold_ + 1 == told_ && !holdsKind(*moment, Kind::Vtg)
        && isAlongside(*moment, *earlyVtg_))
        add(*moment, *earlyVtg_);
    earlyVtg_.reset();
    // Of a moment whose sentences name no mode, a GGA may still come to say that it is simulated.
    const bool isComplete = !moment->expected.empty() && moment->isVouched
                            && std::ranges::all_of(moment->expected, [&](const Signature &signature) {
                                   return holdsKind(*moment, signature.kind);
                               });
    if (isComplete)
        close([&](const Moment &other) { return &other == moment; }, fixes);
}

NmeaDecoder::Moment *NmeaDecoder::momentFor(const Part &part)
{
    for (auto moment = moments_.rbegin(); moment != moments_.rend(); ++moment) {
        if (moment->isOver || holdsKind(*moment, part.signature.kind))
            continue;
        // A VTG, which has neither time nor place, belongs with the position sentence of its talker
        // just before it, or else just after it.
        if (part.key ? part.key->isSame(moment->key)
                     : moment->lastTold + 1 == told_ && isAlongside(*moment, part))
            return &*moment;
    }
    return nullptr;
}

bool NmeaDecoder::holdsKind(const Moment &moment, Kind kind)
{
    return std::ranges::find(moment.held, kind, &Signature::kind) != moment.held.end();
}

bool NmeaDecoder::isAlongside(const Moment &moment, const Part &vtg)
{
    const Receiver &receiver = vtg.signature.receiver;
    return moment.key.source == receiver.source
           && std::ranges::find(moment.held, receiver.talker, [](const Signature &signature) {
                  return signature.receiver.talker;
              }) != moment.held.end();
}

NmeaDecoder::Moment &NmeaDecoder::open(const Part &part, QList<Fix> &fixes)
{
    if (moments_.size() == mostMoments)
        close([oldest = &moments_.front()](const Moment &moment) { return &moment == oldest; }, fixes);
    moments_.push_back({.key = *part.key, .expected = expectedWith(part.signature, *part.key)});
    Moment &moment = moments_.back();
    return moment;
}

void NmeaDecoder::add(Moment &moment, const Part &part)
{
    const Kind kind = part.signature.kind;
    const Receiver &receiver = part.signature.receiver;
    moment.held.push_back(part.signature);
    moment.lastTold = told_;
    moment.isSimulated = moment.isSimulated || part.isSimulated;
    moment.isVouched = moment.isVouched || part.isVouched;
    if (kind == Kind::Vtg) {
        moment.vtgSpeed = part.speed;
    } else {
        moment.receivers[int(kind)] = receiver;
        // Of places the same within their rounding, the finest.
        if (const int decimals = receiver.latitudeDecimals + receiver.longitudeDecimals;
            decimals > moment.placeDecimals) {
            moment.latitude = part.key->latitude;
            moment.longitude = part.key->longitude;
            moment.placeDecimals = decimals;
        }
    }
    if (kind == Kind::Rmc)
        moment.rmcSpeed = part.speed;
    if (kind == Kind::Gga) {
        moment.altitude = part.altitude;
        moment.accuracy = part.accuracy;
    }
    heard_.push_back({part.signature, moment.key});
    // A moment is forgotten whole, or it would seem to have held less than it did.
    if (heard_.size() > mostHeard) {
        const Key oldest = heard_.front().key;
        std::erase_if(heard_, [&](const Heard &heard) { return heard.key.isSame(oldest); });
    }
}

std::vector<NmeaDecoder::Signature> NmeaDecoder::expectedWith(const Signature &signature,
                                                              const Key &key) const
{
    std::vector<Signature> expected;
    for (const Heard &earlier : heard_) {
        // A sentence that comes again for one moment tells nothing of what the moment holds, and nor does
        // one far away, as a lone sentence of another receiver of its make: what came with that alone would
        // end the next moment before its other sentences.
        if (earlier.signature != signature || earlier.key.isSame(key) || earlier.key.isFarFrom(key))
            continue;
        for (const Heard &other : heard_) {
            if (other.key.isSame(earlier.key) && !holds(expected, other.signature))
                expected.push_back(other.signature);
        }
    }
    return expected;
}

void NmeaDecoder::close(const std::function<bool(const Moment &)> &isOver, QList<Fix> &fixes)
{
    for (Moment &moment : moments_) {
        if (moment.isOver || !isOver(moment))
            continue;
        moment.isOver = true;
        if (moment.isSimulated) {
            simulated_.push_back(moment.key);
            if (simulated_.size() > mostMoments)
                simulated_.erase(simulated_.begin());
        }
    }
    release(true, fixes);
}

void NmeaDecoder::release(bool isInOrder, QList<Fix> &fixes)
{
    std::vector<Moment> going;
    bool isWaiting = false;
    for (Moment &moment : moments_) {
        isWaiting = isWaiting || (isInOrder && !moment.isOver);
        if (!moment.isOver || isWaiting)
            going.push_back(std::move(moment));
        else if (auto fix = fixOf(moment))
            fixes.append(std::move(*fix));
    }
    moments_ = std::move(going);
}

std::optional<NmeaDecoder::Fix> NmeaDecoder::fixOf(const Moment &moment)
{
    if (moment.isSimulated || moment.placeDecimals < 0)
        return std::nullopt;
    QList<Receiver> receivers;
    for (const std::optional<Receiver> &receiver : moment.receivers) {
        if (receiver && !receivers.contains(*receiver))
            receivers.append(*receiver);
    }
    return Fix{
        .update =
            {
                .latitude = moment.latitude,
                .longitude = moment.longitude,
                .accuracy = qIsNaN(moment.accuracy) ? nominalAccuracy : moment.accuracy,
                .speed = qIsNaN(moment.rmcSpeed) ? moment.vtgSpeed : moment.rmcSpeed,
                .altitude = moment.altitude,
            },
        .time = moment.key.time,
        .receiver = receivers.first(),
        .receivers = receivers,
        .hasDilution = !qIsNaN(moment.accuracy),
    };
}

} // namespace pelorin
