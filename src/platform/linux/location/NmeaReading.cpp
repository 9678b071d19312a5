#include "platform/linux/location/NmeaReading.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pelorin {
namespace {

using Kind = NmeaSentence::Kind;

constexpr unsigned bit(Kind kind)
{
    return 1u << int(kind);
}

/// Sentences kept: some seconds of a busy network.
constexpr size_t mostHeard = 256;
constexpr size_t mostGiven = 16;
constexpr size_t mostStrangers = 64;
constexpr size_t mostSimulated = 16;
/// More ways of writing than one receiver has, and more places of one time than twins give.
constexpr size_t mostWays = 16;
constexpr size_t mostPlaces = 16;
/// More moments than a receiver at 10 Hz gives while a value is fresh.
constexpr quint64 mostMoments = 64;
/// How many sentences back a VTG looks for the position sentence of its talker.
constexpr size_t vtgReach = 32;

constexpr double metresPerDegree = 60 * 1852;
/// In metres: more than a boat goes between two moments of its receiver, with room for a sparse network;
/// and as much again for each second between them, up to a minute.
constexpr double farApart = 2000;
constexpr double farApartASecond = 30;
/// In metres: of a way of writing that carries on the followed receiver's track, as far off where that
/// leads as a receiver's own noise and a boat's turning put it; and farther than two receivers on one
/// boat lie apart, for a speed of another one on board.
constexpr double carryingOn = 3;
constexpr double onBoard = 50;
/// Of a position stamped a second later at the place just handed on, or earlier than the last, within
/// this it is a late part.
constexpr Millis partLater = 1s;
constexpr Millis lateEarlier = 2s;
/// A receiver whose clock is stuck begins its sentences anew about this long after the last.
constexpr Millis nextMoment = 900ms;
/// A way told apart from the followed receiver this lately does not carry on its track.
constexpr Millis toldApartLately = 1min;
constexpr Millis sameTime = 20ms;

/// How far \a later is ahead of \a earlier on a clock of the day, within half a day either way.
Millis ahead(QTime earlier, QTime later)
{
    const Millis gap = (Millis(earlier.msecsTo(later)) + 24h) % 24h;
    return gap > 12h ? gap - 24h : gap;
}

/// Of \a a and \a b at the same time: both without a time, or with the same one within the rounding of
/// stamps with fewer decimals, as a receiver writes its GLL to the millisecond and its GGA to the tenth.
bool isSameTime(QTime a, QTime b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || std::chrono::abs(ahead(a, b)) <= sameTime);
}

double wrapped(double longitude)
{
    return std::remainder(longitude, 360.0);
}

/// In metres north and east from \a fromLat, \a fromLon, across the 180th meridian too.
std::pair<double, double> offset(double fromLat, double fromLon, double lat, double lon)
{
    return {(lat - fromLat) * metresPerDegree,
            wrapped(lon - fromLon) * metresPerDegree * std::cos(qDegreesToRadians(fromLat))};
}

double distance(double fromLat, double fromLon, double lat, double lon)
{
    const auto [north, east] = offset(fromLat, fromLon, lat, lon);
    return std::hypot(north, east);
}

/// In metres, a unit of the last decimal of a minute of the coarser of the two.
double rounding(const NmeaReceiver &a, const NmeaReceiver &b)
{
    const int decimals =
        std::min({a.latitudeDecimals, a.longitudeDecimals, b.latitudeDecimals, b.longitudeDecimals});
    return std::pow(10, -decimals) * 1852;
}

bool isAtTheSamePlace(double lat, double lon, const NmeaReceiver &way, double otherLat, double otherLon,
                      const NmeaReceiver &otherWay)
{
    NmeaSentence::Place one{.latitude = lat, .longitude = lon};
    NmeaSentence::Place other{.latitude = otherLat, .longitude = otherLon};
    if (std::abs(lon - otherLon) > 180)
        other.longitude += lon > otherLon ? 360 : -360;
    return one.isSame(other, way, otherWay);
}

} // namespace

NmeaReading::NmeaReading() = default;
NmeaReading::~NmeaReading() = default;

std::optional<NmeaReading::Fix> NmeaReading::decode(const QByteArray &line)
{
    NmeaReading reading;
    QList<Fix> fixes = reading.feed(line.endsWith('\n') ? line : line + '\n', 0ms);
    fixes += reading.finish();
    return fixes.isEmpty() ? std::nullopt : std::optional(fixes.last());
}

QList<NmeaReading::Fix> NmeaReading::feed(const QByteArray &bytes, std::optional<Millis> now)
{
    QList<Fix> fixes;
    qsizetype start = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', start)) {
        unfinishedLine_ += bytes.mid(start, end - start);
        start = end + 1;
        const QByteArray line = std::exchange(unfinishedLine_, {});
        take(line, now.value_or(Millis(-1)), fixes);
    }
    // A line longer than any sentence is noise up to its last "$".
    unfinishedLine_ += bytes.mid(start);
    if (unfinishedLine_.size() > 4096)
        unfinishedLine_ =
            unfinishedLine_.mid(std::max<qsizetype>(unfinishedLine_.lastIndexOf('$'), 0)).right(4096);
    if (now)
        fixes += settle(*now);
    return fixes;
}

QList<NmeaReading::Fix> NmeaReading::settle(Millis now)
{
    QList<Fix> fixes;
    if (moment_ && now >= moment_->arrived + longestWait)
        handOn(fixes);
    return fixes;
}

std::optional<Millis> NmeaReading::nextDue() const
{
    if (!moment_)
        return std::nullopt;
    return moment_->arrived + longestWait;
}

QList<NmeaReading::Fix> NmeaReading::finish()
{
    QList<Fix> fixes;
    if (!unfinishedLine_.isEmpty())
        take(std::exchange(unfinishedLine_, {}), Millis(-1), fixes);
    if (moment_)
        handOn(fixes);
    return fixes;
}

void NmeaReading::take(const QByteArray &line, Millis now, QList<Fix> &fixes)
{
    const std::optional<NmeaSentence> sentence = reader_.read(line);
    // A recording tells no pause: a moment ends with what comes after it, and goes on by the followed
    // receiver's own clock alone.
    const bool isRecording = now < 0ms;
    Millis momentClock = now;
    if (isRecording) {
        recordingClock(sentence);
        now = recording_;
        momentClock = recordedOwn_;
    }
    if (!sentence)
        return;
    if (moment_ && !isRecording && now >= moment_->arrived + longestWait)
        handOn(fixes);
    if (sentence->kind == Kind::Vtg)
        takeVtg(*sentence);
    else
        takePosition(*sentence, now, momentClock, fixes);
}

/// Each new second of the followed receiver's stamps comes a second after the last, and so does its
/// beginning its sentences anew at the same stamp, as of a stuck clock. Since its last, other receivers'
/// stamps move the clock of the whole recording on a second at a time, and only where they go on from the
/// newest by a second or two, so that a silence of the followed one still passes, and neither a stray stamp
/// among the rest of the traffic nor a clock a little ahead of the followed one's makes one.
void NmeaReading::recordingClock(const std::optional<NmeaSentence> &sentence)
{
    if (!sentence || !sentence->place || sentence->isSimulated)
        return;
    const QTime time = sentence->place->time;
    const QTime second = time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : QTime();
    const Way &way = sentence->receiver;
    if (followed_ && !isOwn(way)) {
        // Since the followed receiver's last.
        const Millis gap =
            second.isValid() && recordedSecond_.isValid() ? ahead(recordedSecond_, second) : 0ms;
        if (gap > 0ms && gap <= 2s) {
            recordedSecond_ = second;
            recording_ += 1s;
        }
        return;
    }
    recording_ = recordedOwn_;
    // A stray of its make far off is another device's.
    if (followed_
        && isFar({.way = way,
                  .time = time,
                  .latitude = sentence->place->latitude,
                  .longitude = sentence->place->longitude}))
        return;
    const bool isNewSecond = second.isValid() && second != recordedOwnSecond_;
    const bool isAgain = followed_ && followed_->lastWay == way && followed_->lastKind == sentence->kind;
    // A kind again begins anew after its moment was handed on, as of a receiver that writes one kind, or
    // without a time, or at one that the receiver gave a moment before, which no twins give; and of a clock
    // known to be stuck, whatever comes after a moment handed on does.
    const bool isTimeGiven = !given_.empty() && isSameTime(given_.back().time, time);
    const bool isStuck =
        isTimeGiven && given_.size() >= 2 && isSameTime(given_[given_.size() - 2].time, time);
    const bool beginsAnew = !isNewSecond
                            && (((recordedKinds_ & bit(sentence->kind)) != 0
                                 && (!isAgain || !moment_ || !time.isValid() || isTimeGiven))
                                || (!moment_ && isStuck));
    if (isNewSecond || beginsAnew) {
        if (second.isValid())
            recordedOwnSecond_ = second;
        recordedOwn_ += 1s;
        recording_ = recordedOwn_;
        recordedKinds_ = 0;
    }
    recordedKinds_ |= bit(sentence->kind);
    recordedSecond_ = recordedOwnSecond_;
}

void NmeaReading::takeVtg(NmeaSentence vtg)
{
    // A VTG tells its talker's course and speed of the position that it wrote last.
    const auto reach = heard_.begin() + qsizetype(std::min(heard_.size(), vtgReach));
    auto position = std::find_if(heard_.begin(), reach, [&](const Heard &heard) {
        return heard.kind != Kind::Vtg && heard.way.talker == vtg.receiver.talker
               && heard.way.source == vtg.receiver.source;
    });
    // Of a talker that wrote none, it tells nothing: it may be any device's.
    if (position == reach)
        return;
    Heard heard = *position;
    if (followed_ && followed_->lastWay == heard.way)
        followed_->lastKind = Kind::Vtg;
    heard.kind = Kind::Vtg;
    heard.speed = vtg.speed;
    heard.course = vtg.course;
    heard.altitude = qQNaN();
    heard.accuracy = qQNaN();
    keep(heard_, heard);
    if (followed_ && isOwn(heard.way))
        keep(ownHeard_, heard);
}

void NmeaReading::keep(std::deque<Heard> &sentences, const Heard &heard)
{
    sentences.push_front(heard);
    if (sentences.size() > mostHeard)
        sentences.pop_back();
}

void NmeaReading::takePosition(const NmeaSentence &sentence, Millis now, Millis momentClock,
                               QList<Fix> &fixes)
{
    const Heard heard{
        .way = sentence.receiver,
        .kind = sentence.kind,
        .time = sentence.place->time,
        .latitude = sentence.place->latitude,
        .longitude = sentence.place->longitude,
        .speed = sentence.speed,
        .course = sentence.course,
        .altitude = sentence.altitude,
        .accuracy = sentence.accuracy,
        .moment = moments_,
    };
    if (sentence.isSimulated) {
        // Nothing at the time and place of a simulated fix is true, in whichever way it is written.
        simulated_.push_front({heard.time, heard.latitude, heard.longitude, heard.way});
        if (simulated_.size() > mostSimulated)
            simulated_.pop_back();
        if (moment_
            && std::ranges::any_of(moment_->places, [&](const Heard &place) { return isSimulated(place); })) {
            moment_.reset();
            // A receiver that has given nothing true is not the one to follow.
            if (given_.empty())
                followed_.reset();
        }
        return;
    }
    if (isSimulated(heard))
        return;
    keep(heard_, heard);
    if (!followed_ || now - followed_->heard >= longestSilence) {
        if (moment_)
            handOn(fixes);
        given_.clear();
        ownHeard_.clear();
        followed_ = Followed{.serial = ++receivers_, .ways = {heard.way}, .heard = now};
    }
    if (!isOfTheFollowed(heard, now)) {
        if (moment_ && isWhole())
            handOn(fixes);
        return;
    }
    const bool isOwnWay = isOwn(heard.way);
    if (isOwnWay)
        keep(ownHeard_, heard);
    place(heard, sentence, momentClock, fixes);
    if (isOwnWay) {
        followed_->heard = now;
        followed_->lastWay = heard.way;
        followed_->lastKind = heard.kind;
    }
}

bool NmeaReading::isSimulated(const Heard &heard) const
{
    return std::ranges::any_of(simulated_, [&](const Simulated &simulated) {
        return isSameTime(simulated.time, heard.time)
               && isAtTheSamePlace(simulated.latitude, simulated.longitude, simulated.way, heard.latitude,
                                   heard.longitude, heard.way);
    });
}

bool NmeaReading::isOwn(const Way &way) const
{
    return std::ranges::find(followed_->ways, way) != followed_->ways.end();
}

/// Whether \a way writes places so much coarser than the followed receiver that one alike to its tells
/// nothing, as an instrument's GGA to the hundredth of a minute beside a receiver's to the ten-thousandth.
bool NmeaReading::isCoarse(const Way &way) const
{
    const auto decimals = [](const Way &way) {
        return std::min(way.latitudeDecimals, way.longitudeDecimals);
    };
    return decimals(way) < decimals(followed_->ways.front()) - 1;
}

NmeaReading::Stranger &NmeaReading::strangerOf(const Way &way, Millis now)
{
    auto stranger = std::ranges::find(strangers_, way, &Stranger::way);
    if (stranger == strangers_.end()) {
        if (strangers_.size() >= mostStrangers)
            strangers_.erase(std::ranges::min_element(strangers_, {}, &Stranger::heard));
        stranger = strangers_.insert(strangers_.end(), Stranger{.way = way});
    }
    stranger->heard = now;
    return *stranger;
}

/// Of a way that came before the followed receiver's sentence of the same time, as a repeater's stale
/// one before the receiver's new moment.
void NmeaReading::tellApart(const Heard &heard, Millis now)
{
    const auto reach = heard_.begin() + qsizetype(std::min(heard_.size(), vtgReach));
    for (auto other = heard_.begin() + 1; other < reach; ++other) {
        // One receiver writes one sentence of a kind for a moment.
        if (other->kind == Kind::Vtg || isOwn(other->way) || !isSameTime(other->time, heard.time)
            || (other->kind != heard.kind
                && isAtTheSamePlace(other->latitude, other->longitude, other->way, heard.latitude,
                                    heard.longitude, heard.way)))
            continue;
        Stranger &stranger = strangerOf(other->way, now);
        stranger.toldApart = now;
    }
}

bool NmeaReading::isOfTheFollowed(const Heard &heard, Millis now)
{
    // The followed receiver's places at the time of this one, in the moment held or the one handed on last,
    // since a stuck clock gives one time to all.
    std::vector<std::tuple<double, double, Way>> places;
    quint64 moment = 0;
    if (moment_ && isSameTime(moment_->time, heard.time)) {
        moment = moment_->serial;
        for (const Heard &place : moment_->places) {
            if (isOwn(place.way))
                places.emplace_back(place.latitude, place.longitude, place.way);
        }
    } else if (!given_.empty() && isSameTime(given_.back().time, heard.time)
               && (given_.size() < 2 || !isSameTime(given_[given_.size() - 2].time, heard.time))) {
        moment = given_.back().serial;
        places.emplace_back(given_.back().latitude, given_.back().longitude, given_.back().way);
    }
    const bool isAlike = std::ranges::any_of(places, [&](const auto &place) {
        return isAtTheSamePlace(std::get<0>(place), std::get<1>(place), std::get<2>(place), heard.latitude,
                                heard.longitude, heard.way);
    });
    // Of the moment held: a stuck clock gives the time of the last to the next.
    const bool isOfAnotherWay =
        moment_ && isSameTime(moment_->time, heard.time)
        && std::ranges::any_of(places, [&](const auto &place) { return std::get<2>(place) != heard.way; });
    if (isOwn(heard.way)) {
        if (isFar(heard))
            return false;
        // A way that gives the followed receiver's time at another place than its other ways is not its.
        if (heard.time.isValid() && !isAlike && isOfAnotherWay && heard.way != followed_->ways.front()) {
            std::erase(followed_->ways, heard.way);
            Stranger &stranger = strangerOf(heard.way, now);
            stranger.toldApart = now;
            return false;
        }
        tellApart(heard, now);
        return true;
    }
    Stranger &stranger = strangerOf(heard.way, now);
    const bool isToldApartLately = stranger.toldApart && now - *stranger.toldApart < toldApartLately;
    if (!places.empty()) {
        if (!isAlike) {
            stranger.toldApart = now;
            return false;
        }
        // One receiver writes one sentence of a kind for a moment, held or handed on.
        const bool isOfAKindGiven = moment_ && moment_->serial == moment
                                        ? moment_->counts[int(heard.kind)] > 0
                                        : (given_.back().written & bit(heard.kind)) != 0;
        if (isOfAKindGiven) {
            stranger.toldApart = now;
            return false;
        }
        return coincide(stranger, heard, moment, now);
    }
    // It may carry on the track where the followed receiver falls silent: at a time when the receiver's
    // next was due and none of its ways has given it yet, where its track leads and not at its place of
    // old. Its position is handed on only if none of them gives that time after all.
    if (given_.size() < 2 || qIsNaN(followed_->north) || (moment_ && isSameTime(moment_->time, heard.time))
        || !heard.time.isValid() || !given_.back().time.isValid() || isToldApartLately)
        return false;
    const Given &last = given_.back();
    const Millis since = ahead(last.time, heard.time);
    if (since < followed_->interval || since > longestSilence)
        return false;
    const auto [lat, lon] = foreseen(heard.time);
    const double seconds = std::chrono::duration<double>(since).count();
    const double slack = carryingOn + rounding(heard.way, last.way) + 0.5 * seconds;
    const bool isMoving =
        std::hypot(followed_->north, followed_->east) * seconds > rounding(heard.way, last.way);
    return distance(lat, lon, heard.latitude, heard.longitude) <= slack
           && (!isMoving
               || !isAtTheSamePlace(last.latitude, last.longitude, last.way, heard.latitude, heard.longitude,
                                    heard.way));
}

std::pair<double, double> NmeaReading::foreseen(QTime time) const
{
    const Given &last = given_.back();
    if (qIsNaN(followed_->north) || !time.isValid() || !last.time.isValid())
        return {last.latitude, last.longitude};
    const double seconds =
        std::chrono::duration<double>(std::clamp<Millis>(ahead(last.time, time), -1min, 1min)).count();
    const double lat = last.latitude + followed_->north * seconds / metresPerDegree;
    const double lon =
        last.longitude
        + followed_->east * seconds / (metresPerDegree * std::cos(qDegreesToRadians(last.latitude)));
    return {lat, wrapped(lon)};
}

bool NmeaReading::isFar(const Heard &heard) const
{
    // From the position handed on last, or before any, from the moment held.
    Given last;
    if (!given_.empty())
        last = given_.back();
    else if (moment_)
        last = {.time = moment_->time,
                .latitude = moment_->places.front().latitude,
                .longitude = moment_->places.front().longitude};
    else
        return false;
    const Millis between =
        heard.time.isValid() && last.time.isValid() ? std::chrono::abs(ahead(last.time, heard.time)) : 0ms;
    const double seconds = std::chrono::duration<double>(std::min<Millis>(between, 1min)).count();
    return distance(last.latitude, last.longitude, heard.latitude, heard.longitude)
           > farApart + farApartASecond * seconds;
}

bool NmeaReading::isLatePartOfTheLast(const Heard &heard) const
{
    if (given_.empty())
        return false;
    const Given &last = given_.back();
    if ((last.kinds & bit(heard.kind)) != 0 || !heard.time.isValid() || !last.time.isValid())
        return false;
    const Millis later = ahead(last.time, heard.time);
    return later > 0ms && later <= partLater
           && isAtTheSamePlace(last.latitude, last.longitude, last.way, heard.latitude, heard.longitude,
                               heard.way);
}

/// Of a clock that runs backwards: whether \a heard, earlier than \a before, lies ahead of it where the
/// track goes, or where the track is not known yet, well apart from it.
bool NmeaReading::isAhead(const Heard &heard, const Heard &before) const
{
    const auto [north, east] = offset(before.latitude, before.longitude, heard.latitude, heard.longitude);
    const double apart = rounding(heard.way, before.way) + 0.5;
    const Millis earlier =
        heard.time.isValid() && before.time.isValid() ? std::chrono::abs(ahead(before.time, heard.time)) : 1s;
    // A part that comes late is of the second, or a whole one, before.
    if (qIsNaN(followed_->north))
        return earlier >= 1s - sameTime && std::hypot(north, east) > apart;
    const double speed = std::hypot(followed_->north, followed_->east);
    const double along = speed > 0 ? (north * followed_->north + east * followed_->east) / speed : 0;
    return along > apart && along > 0.25 * speed * std::chrono::duration<double>(earlier).count();
}

void NmeaReading::place(const Heard &heard, const NmeaSentence &sentence, Millis now, QList<Fix> &fixes)
{
    // A receiver writes its sentences of one moment in its order; one whose clock is stuck begins them anew
    // a fix interval later at the same time. Of twins, each writes each kind, one after the other.
    const bool beginsAnew = followed_->lastWay != heard.way || followed_->lastKind != heard.kind;
    if (moment_ && isSameTime(moment_->time, heard.time)) {
        // Of a moment that another way opened as it might carry on the track, the receiver's own is part.
        const bool isNext =
            now - moment_->arrived >= nextMoment
            && std::ranges::any_of(moment_->places, [&](const Heard &place) { return isOwn(place.way); });
        const bool isNewKind = moment_->counts[int(heard.kind)] == 0;
        if (isNewKind || (!beginsAnew && !isNext)) {
            if (moment_->places.size() >= mostPlaces)
                return;
            // The moment's time is that of its RMC, else of its GGA, as those write theirs.
            if (isNewKind && heard.kind < moment_->places.front().kind)
                moment_->time = heard.time;
            moment_->kinds |= bit(heard.kind);
            ++moment_->counts[int(heard.kind)];
            moment_->isVouched = moment_->isVouched || sentence.isVouched;
            moment_->places.push_back(heard);
            if (isWhole())
                handOn(fixes);
            return;
        }
        if (!isNext)
            return;
        handOn(fixes);
        open(heard, sentence, now);
        return;
    }
    if (moment_) {
        const Millis gap =
            heard.time.isValid() && moment_->time.isValid() ? ahead(moment_->time, heard.time) : 1ms;
        if (gap < 0ms && gap >= -lateEarlier && !isAhead(heard, moment_->places.front()))
            return;
        handOn(fixes);
    }
    if (given_.empty()) {
        open(heard, sentence, now);
        return;
    }
    const Given &last = given_.back();
    if (isSameTime(last.time, heard.time)) {
        // A part of the moment just handed on, a repeat of it, or the next of a stuck clock, known as one
        // where it gave its time to two moments already.
        const bool isStuck = given_.size() >= 2 && isSameTime(given_[given_.size() - 2].time, last.time);
        if (((last.kinds & bit(heard.kind)) != 0 || isStuck) && now - last.arrived >= nextMoment)
            open(heard, sentence, now);
        return;
    }
    if (isLatePartOfTheLast(heard))
        return;
    const Millis gap = heard.time.isValid() && last.time.isValid() ? ahead(last.time, heard.time) : 1ms;
    if (gap < 0ms) {
        // A late sentence of a moment gone, or a clock that stepped back, which gives a place of its own.
        const bool isGone = std::ranges::any_of(given_, [&](const Given &given) {
            return isAtTheSamePlace(given.latitude, given.longitude, given.way, heard.latitude,
                                    heard.longitude, heard.way);
        });
        const Heard lastPlace{.way = last.way, .latitude = last.latitude, .longitude = last.longitude};
        if (isGone || (gap >= -lateEarlier && !isAhead(heard, lastPlace)))
            return;
    }
    open(heard, sentence, now);
}

/// Of \a stranger, which gave the time and place of the followed receiver's \a moment in \a heard: whether
/// that shows it to be one of the receiver's ways, as it does unless it was told apart from the receiver
/// lately. Its kind then counts among the moment's.
bool NmeaReading::coincide(Stranger &stranger, const Heard &heard, quint64 moment, Millis now)
{
    if ((stranger.toldApart && now - *stranger.toldApart < toldApartLately) || isCoarse(heard.way))
        return false;
    if (moment_ && moment_->serial == moment)
        moment_->kinds |= bit(heard.kind);
    join(heard.way);
    return true;
}

void NmeaReading::join(const Way &way)
{
    // Those joined lately before those of old, the one followed first kept.
    if (followed_->ways.size() >= mostWays)
        followed_->ways.erase(followed_->ways.begin() + 1);
    followed_->ways.push_back(way);
    std::erase_if(strangers_, [&](const Stranger &other) { return other.way == way; });
}

void NmeaReading::open(const Heard &heard, const NmeaSentence &sentence, Millis now)
{
    // At the time and place of the position handed on last, as of a receiver at anchor whose clock is stuck,
    // or of a repeater that gives the sentence again a while later.
    const bool isAgain = !given_.empty() && isSameTime(given_.back().time, heard.time)
                         && isAtTheSamePlace(given_.back().latitude, given_.back().longitude,
                                             given_.back().way, heard.latitude, heard.longitude, heard.way);
    moment_ = Moment{
        .time = heard.time,
        .serial = ++moments_,
        .kinds = bit(heard.kind),
        .counts = {},
        .arrived = now,
        .isVouched = sentence.isVouched,
        .isAgain = isAgain,
        .places = {heard},
    };
    ++moment_->counts[int(heard.kind)];
    heard_.front().moment = moments_;
    if (!ownHeard_.empty() && isOwn(heard.way))
        ownHeard_.front().moment = moments_;
    // What other ways gave of it before its first of the receiver's own, in either order.
    const auto reach = heard_.begin() + qsizetype(std::min(heard_.size(), vtgReach));
    for (auto other = heard_.begin() + 1; other < reach; ++other) {
        if (other->kind == Kind::Vtg || !other->time.isValid() || isOwn(other->way)
            || !isSameTime(other->time, heard.time)
            || !isAtTheSamePlace(other->latitude, other->longitude, other->way, heard.latitude,
                                 heard.longitude, heard.way)
            || other->kind == heard.kind)
            continue;
        const Heard earlier = *other;
        if (coincide(strangerOf(earlier.way, now), earlier, moments_, now))
            break;
    }
}

/// Whether the moment held says what its fix is and holds each kind that the receiver's last position held,
/// or before any, an RMC and a GGA.
bool NmeaReading::isWhole() const
{
    if (std::ranges::none_of(moment_->places, [&](const Heard &place) { return isOwn(place.way); }))
        return false;
    const Kinds expected = given_.empty() ? bit(Kind::Rmc) | bit(Kind::Gga) : given_.back().kinds;
    if (!moment_->isVouched || (moment_->kinds & expected) != expected)
        return false;
    // Of twins, each has given each kind.
    const int most = *std::ranges::max_element(moment_->counts);
    for (const Kind kind : {Kind::Rmc, Kind::Gga, Kind::Gll}) {
        if ((expected & bit(kind)) != 0 && moment_->counts[int(kind)] > 0
            && moment_->counts[int(kind)] < most)
            return false;
    }
    return true;
}

void NmeaReading::handOn(QList<Fix> &fixes)
{
    const Moment moment = *std::exchange(moment_, std::nullopt);
    // A moment again is one only where it holds again each kind that the last held: a repeater gives one.
    if (moment.isAgain && (moment.kinds & given_.back().kinds) != given_.back().kinds)
        return;
    // Of the receiver's ways, the one that it was followed in first; of twins, the one where its track leads.
    const auto rank = [&](const Way &way) {
        return std::ranges::find(followed_->ways, way) - followed_->ways.begin();
    };
    const auto [lat, lon] = given_.empty()
                                ? std::pair(moment.places.front().latitude, moment.places.front().longitude)
                                : foreseen(moment.time);
    const Heard *nearest = &*std::ranges::min_element(moment.places, [&](const Heard &a, const Heard &b) {
        return std::pair(rank(a.way), distance(lat, lon, a.latitude, a.longitude))
               < std::pair(rank(b.way), distance(lat, lon, b.latitude, b.longitude));
    });
    // Of the places alike, the one written with the most decimals.
    const auto decimals = [](const Heard &heard) {
        return std::min(heard.way.latitudeDecimals, heard.way.longitudeDecimals);
    };
    const Heard *finest = nearest;
    for (const Heard &place : moment.places) {
        if (decimals(place) > decimals(*finest)
            && isAtTheSamePlace(nearest->latitude, nearest->longitude, nearest->way, place.latitude,
                                place.longitude, place.way))
            finest = &place;
    }
    const Heard &position = *finest;
    // A way that carried on the track is the receiver's.
    if (!isOwn(position.way))
        join(position.way);
    Fix fix{
        .update = {.latitude = position.latitude, .longitude = position.longitude},
        .time = moment.time,
        .way = position.way,
        .receiver = followed_->serial,
    };
    complete(fix, position);
    if (!given_.empty()) {
        const Given &last = given_.back();
        if (moment.time.isValid() && last.time.isValid()) {
            // Of a clock that runs backwards too.
            const Millis step = std::chrono::abs(ahead(last.time, moment.time));
            const double seconds = std::chrono::duration<double>(step).count();
            if (seconds > 0 && seconds <= 10) {
                followed_->interval = step;
                const auto [north, east] =
                    offset(last.latitude, last.longitude, position.latitude, position.longitude);
                followed_->north = north / seconds;
                followed_->east = east / seconds;
            }
        }
    }
    // Until two positions tell it, the receiver's own speed and course tell where its track leads.
    if (qIsNaN(followed_->north) && !qIsNaN(fix.update.speed) && !qIsNaN(fix.course)) {
        followed_->north = fix.update.speed * std::cos(qDegreesToRadians(fix.course));
        followed_->east = fix.update.speed * std::sin(qDegreesToRadians(fix.course));
    }
    Kinds written = 0;
    for (const Kind kind : {Kind::Rmc, Kind::Gga, Kind::Gll})
        written |= moment.counts[int(kind)] > 0 ? bit(kind) : 0;
    given_.push_back({moment.time, moment.serial, position.latitude, position.longitude, moment.kinds,
                      written, moment.arrived, position.way});
    if (given_.size() > mostGiven)
        given_.pop_front();
    fixes.append(fix);
}

void NmeaReading::complete(Fix &fix, const Heard &position)
{
    const QTime time = fix.time;
    // A stuck clock gives one time to many moments: a sentence of the very time of an older moment is fresh
    // only where the clock gave another time since, as one that stepped back gives that time again.
    const auto moved = std::ranges::find_if(given_.rbegin(), given_.rend(), [&](const Given &given) {
        return given.time.isValid() && !isSameTime(given.time, time);
    });
    const quint64 lastMoved = moved == given_.rend() ? 0 : moved->serial;
    const auto isFresh = [&](const Heard &heard) {
        if (!time.isValid() || !heard.time.isValid())
            return !time.isValid() && !heard.time.isValid() && heard.moment + 1 >= moments_;
        const Millis age = ahead(heard.time, time);
        return age >= 0ms && age <= freshness
               && (age > sameTime || heard.moment + 1 >= moments_ || heard.moment < lastMoved);
    };
    const auto isAtItsPlace = [&](const Heard &heard) {
        return isSameTime(heard.time, time) && !isCoarse(heard.way)
               && isAtTheSamePlace(position.latitude, position.longitude, position.way, heard.latitude,
                                   heard.longitude, heard.way);
    };
    // The newest fresh value of the receiver's own; of one time, the one of a position sentence before a
    // VTG's, and of twins the one nearest the position. All four are sought in one pass.
    struct Best {
        const Heard *heard = nullptr;
        std::tuple<int, Millis, bool, double> score;
    };
    Best speed, course, altitude, accuracy;
    for (const std::deque<Heard> *sentences : {&ownHeard_, &heard_})
        for (const Heard &heard : *sentences) {
            // Those of moments long gone are none, and all before them older still.
            if (heard.moment + mostMoments < moments_)
                break;
            if ((qIsNaN(heard.speed) && qIsNaN(heard.course) && qIsNaN(heard.altitude)
                 && qIsNaN(heard.accuracy))
                || !isFresh(heard))
                continue;
            const bool isOwnWay = isOwn(heard.way);
            const bool isAtPlace = !isOwnWay && isAtItsPlace(heard);
            const double away =
                distance(position.latitude, position.longitude, heard.latitude, heard.longitude);
            const Millis age = heard.time.isValid() && time.isValid() ? ahead(heard.time, time) : 0ms;
            const auto offer = [&](Best &best, double value, bool mayBeOnBoard) {
                const int rank = isOwnWay ? 0 : isAtPlace ? 1 : mayBeOnBoard && away <= onBoard ? 2 : 3;
                if (qIsNaN(value) || rank == 3)
                    return;
                const std::tuple score(rank, age, heard.kind == Kind::Vtg, away);
                if (!best.heard || score < best.score)
                    best = {&heard, score};
            };
            offer(speed, heard.speed, true);
            offer(course, heard.course, true);
            offer(altitude, heard.altitude, false);
            offer(accuracy, heard.accuracy, false);
        }
    if (speed.heard) {
        fix.update.speed = speed.heard->speed;
        fix.course = speed.heard->course;
        if (qIsNaN(fix.course) && course.heard)
            fix.course = course.heard->course;
    }
    if (altitude.heard)
        fix.update.altitude = altitude.heard->altitude;
    if (accuracy.heard) {
        fix.update.accuracy = accuracy.heard->accuracy;
        fix.hasDilution = true;
        followed_->accuracy = accuracy.heard->accuracy;
        followed_->accuracyUses = usesOfAnAccuracy;
    } else if (followed_->accuracyUses > 0) {
        fix.update.accuracy = followed_->accuracy;
        --followed_->accuracyUses;
    } else {
        fix.update.accuracy = nominalAccuracy;
    }
}

} // namespace pelorin
