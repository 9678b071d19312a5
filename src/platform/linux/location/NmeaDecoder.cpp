#include "platform/linux/location/NmeaDecoder.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

namespace pelorin {
namespace {

/// Several times the longest legal sentence.
constexpr qsizetype longestLine = 512;
/// How many sentences of other moments may come between two of one moment, as on a network where many
/// receivers talk at once.
constexpr quint64 longestInterruption = 24;
/// More than a boat's network holds at once, with the moments over that wait for one begun before them,
/// which may wait its longest: of a stream that seems to hold more, the oldest is taken to be over.
constexpr size_t mostMoments = 2 * longestInterruption;
/// Receivers and ways of writing kept in mind: more than a network carries, so that the traffic of a
/// receiver that errs does not crowd out the rest.
constexpr size_t mostTracks = 64;
constexpr size_t mostWriters = 64;
/// Of one receiver, alike to each other in all but where they are.
constexpr size_t mostTwins = 4;
/// The position sentences lately heard: those of a few receivers' moments.
constexpr size_t mostSaid = 32;
/// How many sentences may come between two that are of one moment, written in two ways.
constexpr quint64 sameMomentReach = 16;
/// Of a receiver's last moments, those that tell what its moments hold.
constexpr size_t latelyKept = 4;
/// How many of its moments in a row another way of writing must give before it is taken for the same
/// receiver.
constexpr int coincidencesToBeOne = 2;
/// How many sentences may come between a VTG and the position sentence of its talker that it goes with, as
/// where a multiplexer puts another receiver's between them.
constexpr quint64 vtgReach = 3;
/// The moments lately found to be simulated, for what comes late of them.
constexpr size_t mostSimulated = 4;
/// In metres: farther from where a receiver is bound to be than a boat goes between two of its moments.
constexpr double farAway = 1000;
/// Beyond this, where a receiver was tells nothing of where it is.
constexpr Millis longestForesight = 10s;
/// In sentences heard: how soon a sentence or a moment counts half as much in how often its receiver or way
/// of writing is heard lately.
constexpr double oftenHalfLife = 4096;
/// In sentences heard: how long a receiver may go unheard before where it was tells little of where it is.
constexpr quint64 longUnheard = 1024;
/// Times of two kinds of sentence of one moment that a receiver rounds apart.
constexpr Millis roundedApart = 1s;
constexpr double metresPerDegree = 60 * 1852.0;

using Kind = NmeaSentence::Kind;

unsigned bit(Kind kind)
{
    return 1u << int(kind);
}

constexpr Kind positionKinds[] = {Kind::Rmc, Kind::Gga, Kind::Gll};

/// How far \a later is ahead of \a earlier on a clock of the day, within half a day either way.
Millis ahead(QTime earlier, QTime later)
{
    const Millis gap = (Millis(earlier.msecsTo(later)) + 24h) % 24h;
    return gap > 12h ? gap - 24h : gap;
}

double metresBetween(double latitude, double longitude, double otherLatitude, double otherLongitude)
{
    const double north = (otherLatitude - latitude) * metresPerDegree;
    const double east =
        (otherLongitude - longitude) * metresPerDegree * std::cos(qDegreesToRadians(latitude));
    return std::hypot(north, east);
}

/// The way of writing alone, of whichever twin.
NmeaReceiver writing(NmeaReceiver receiver)
{
    receiver.twin = 0;
    return receiver;
}

/// How often something heard \a often times as of \a lastTold is heard as of \a told: each time counts half
/// as much for every `oftenHalfLife` sentences since.
double oftenAt(double often, quint64 lastTold, quint64 told)
{
    return often * std::exp2(-double(told - lastTold) / oftenHalfLife);
}

/// Makes room in \a values, which hold at most \a most, for a newcomer. Those heard again are kept, in at
/// most half the room: beyond that, those heard least often lately are kept no longer, though they stay
/// while there is room. Of those not kept, the one heard last the longest ago is forgotten. A flood of what
/// comes once or now and then does not crowd out what is heard steadily, and a newcomer has room to be heard
/// again, and again after that, among many that are heard more often than it has been yet.
template <typename T>
void makeRoom(std::vector<T> &values, size_t most, quint64 told)
{
    if (values.size() < most)
        return;
    std::vector<T *> kept;
    for (T &value : values) {
        if (value.isKept)
            kept.push_back(&value);
    }
    if (kept.size() > most / 2) {
        const auto often = [&](const T *value) { return oftenAt(value->often, value->lastTold, told); };
        std::ranges::nth_element(kept, kept.begin() + qsizetype(kept.size() - most / 2),
                                 [&](const T *a, const T *b) { return often(a) < often(b); });
        for (auto value = kept.begin(); value != kept.begin() + qsizetype(kept.size() - most / 2); ++value)
            (*value)->isKept = false;
    }
    values.erase(std::ranges::min_element(values, [](const T &a, const T &b) {
        return std::pair(a.isKept, a.lastTold) < std::pair(b.isKept, b.lastTold);
    }));
}

template <typename T, typename Less>
void dropOldestBeyond(std::vector<T> &values, size_t most, Less isOlder)
{
    if (values.size() >= most)
        values.erase(std::ranges::min_element(values, isOlder));
}

} // namespace

NmeaDecoder::NmeaDecoder() = default;
NmeaDecoder::~NmeaDecoder() = default;

NmeaDecoder::Kinds NmeaDecoder::Moment::held() const
{
    Kinds kinds = hasVtg ? bit(Kind::Vtg) : 0;
    for (const Kind kind : positionKinds)
        kinds |= writers[int(kind)] ? bit(kind) : 0;
    return kinds;
}

QTime NmeaDecoder::Moment::time() const
{
    for (const Kind kind : positionKinds) {
        if (writers[int(kind)])
            return times[int(kind)];
    }
    return {};
}

std::optional<NmeaDecoder::Fix> NmeaDecoder::decode(const QByteArray &line)
{
    QList<Fix> fixes;
    take(line, fixes);
    close([](const Moment &) { return true; }, fixes);
    return fixes.isEmpty() ? std::nullopt : std::optional(fixes.last());
}

QList<NmeaDecoder::Fix> NmeaDecoder::feed(const QByteArray &bytes, Millis now)
{
    now_ = now;
    QList<QByteArray> lines = unfinishedLine_.append(bytes).replace('\r', '\n').split('\n');
    unfinishedLine_ = lines.takeLast().right(longestLine);
    QList<Fix> fixes;
    for (const QByteArray &line : std::as_const(lines))
        take(line, fixes);
    return fixes;
}

QList<NmeaDecoder::Fix> NmeaDecoder::settle(Millis now)
{
    QList<Fix> fixes;
    close([&](const Moment &moment) { return now - moment.arrived >= longestWait; }, fixes);
    // What was sent at once has come in its order; a moment still held need not hold back the rest.
    release(false, fixes);
    return fixes;
}

std::optional<Millis> NmeaDecoder::nextDue() const
{
    std::optional<Millis> due;
    for (const Moment &moment : moments_) {
        if (!moment.isOver)
            due = std::min(due.value_or(Millis::max()), moment.arrived + longestWait);
    }
    return due;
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
    std::optional<NmeaSentence> sentence = reader_.read(line);
    if (!sentence)
        return;
    if (!sentence->place) {
        ++told_;
        return takeVtg(*sentence, fixes);
    }
    // A sentence that gives the time and place of a simulated one is simulated too, in either order and
    // however written.
    const auto isAt = [&](const Receiver &receiver, const NmeaSentence::Place &place) {
        return receiver.source == sentence->receiver.source && place.time == sentence->place->time
               && place.isSame(*sentence->place, receiver, sentence->receiver);
    };
    sentence->isSimulated =
        sentence->isSimulated
        || std::ranges::any_of(simulated_,
                               [&](const auto &simulated) { return isAt(simulated.first, simulated.second); })
        || std::ranges::any_of(moments_, [&](const Moment &moment) {
               return moment.isSimulated && isAt(moment.placeWriter, moment.place);
           });
    // A simulated sentence is no fix, and does not count among the sentences of others that may come between
    // two of one moment: a plotter in demo mode writes several at once.
    if (sentence->isSimulated) {
        for (Moment &moment : moments_)
            moment.isSimulated = moment.isSimulated || isAt(moment.placeWriter, moment.place);
    } else {
        ++told_;
    }
    takePosition(*sentence, fixes);
}

/// A VTG, which has neither time nor place, belongs with the position sentence of its talker just before
/// it, or else just after it, save a few of others between them.
void NmeaDecoder::takeVtg(const NmeaSentence &vtg, QList<Fix> &fixes)
{
    // Of the moments of its talker beside it, that of the receiver heard the longest: one that errs or comes
    // once writes many talkers. One that is over still takes it until its fix is given, as of a moment ended
    // early.
    const auto standing = [this](const Moment &moment) {
        const Track *track = trackOf(moment.receiver);
        return track ? track->moments : 0;
    };
    auto beside = moments_.rend();
    for (auto moment = moments_.rbegin(); moment != moments_.rend(); ++moment) {
        if (!moment->hasVtg && told_ - moment->lastTold <= vtgReach && isAlongside(*moment, vtg)
            && (beside == moments_.rend() || standing(*moment) > standing(*beside)))
            beside = moment;
    }
    if (beside == moments_.rend()) {
        // Late for a moment given already, it tells what its receiver's moments hold, and its speed is
        // fresh for the next.
        const auto given = std::ranges::find_if(tracks_, [&](const Track &track) {
            return told_ - track.lastTold <= vtgReach && track.receiver.source == vtg.receiver.source
                   && (track.receiver.talker == vtg.receiver.talker
                       || track.releasedWriter.talker == vtg.receiver.talker)
                   && !track.lately.empty() && (track.lately.back().second & bit(Kind::Vtg)) == 0;
        });
        if (given != tracks_.end()) {
            given->lately.back().second |= bit(Kind::Vtg);
            given->speed = {vtg.speed, given->moments, given->released.time};
        }
        earlyVtg_ = vtg;
        earlyVtgTold_ = told_;
        return;
    }
    add(*beside, vtg);
    if (isComplete(*beside))
        close([moment = &*beside](const Moment &other) { return &other == moment; }, fixes);
}

void NmeaDecoder::takePosition(const NmeaSentence &sentence, QList<Fix> &fixes)
{
    // A simulated fix tells nothing of how the receiver that writes it writes its own, nor of which
    // receivers are one: a plotter in demo mode writes as its receiver does, at another place.
    if (!sentence.isSimulated) {
        compare(sentence);
        dropOldestBeyond(said_, mostSaid, [](const Said &a, const Said &b) { return a.told < b.told; });
        said_.push_back({sentence.receiver, sentence.kind, *sentence.place, told_});
    }
    const Receiver receiver = receiverOf(sentence.receiver);

    // Their fixes wait until this sentence has joined its moment, which may be one of them.
    end([&](const Moment &moment) {
        return hasGoneOn(moment, sentence) || told_ - moment.lastTold > longestInterruption;
    });
    Moment *moment = momentFor(sentence, receiver);
    if (!moment)
        moment = &open(sentence, receiver, fixes);
    add(*moment, sentence);
    if (earlyVtg_ && told_ - earlyVtgTold_ <= vtgReach && !moment->hasVtg && isAlongside(*moment, *earlyVtg_))
        add(*moment, *earlyVtg_);
    earlyVtg_.reset();
    for (Moment &younger : moments_) {
        if (&younger > moment && !younger.isOver && younger.receiver == moment->receiver
            && younger.place.time.isValid() && younger.place.time == moment->place.time)
            tellTwinsApart(*moment, younger);
    }
    // A part of the moment just given that came apart from it holds nothing more: were it held, the
    // receiver's next moment would be ended early by what the one given lacked, and so on, each a moment
    // behind its parts.
    const bool isPart = moment->held() == bit(sentence.kind) && pieceOf(*moment) != Piece::None
                        && pieceOf(*moment) != Piece::Again;
    if (!isPart && !isComplete(*moment))
        return release(true, fixes);
    // An elder moment of its track at its time that nothing more came for was over, as of a clock that is
    // stuck, though it lacked what its like moments held.
    close(
        [&](const Moment &other) {
            return &other == moment
                   || (&other < moment && !other.isTwin && other.receiver == moment->receiver
                       && other.place.time == moment->place.time);
        },
        fixes);
}

NmeaDecoder::Writer *NmeaDecoder::writerOf(const Receiver &receiver)
{
    const auto found = std::ranges::find(writers_, receiver, &Writer::receiver);
    return found == writers_.end() ? nullptr : &*found;
}

/// Two ways of writing are one receiver where the moments of one are given by the other too, time after
/// time: the same time, the same place within the rounding of each, and never the same kind of sentence.
/// The younger is then taken for the older. A moment that they give apart, or both in the same kind of
/// sentence, shows them to be two.
void NmeaDecoder::compare(const NmeaSentence &sentence)
{
    if (!writerOf(sentence.receiver)) {
        makeRoom(writers_, mostWriters, told_);
        writers_.push_back({.receiver = sentence.receiver, .firstTold = told_});
    }
    Writer &writer = *writerOf(sentence.receiver);
    writer.isKept = writer.sentences++ > 0;
    writer.often = oftenAt(writer.often, writer.lastTold, told_) + 1;
    writer.lastTold = told_;
    // Each moment holds one sentence of a kind: one that comes again, or another time, begins the next.
    if (sentence.place->time != writer.momentTime || (writer.momentKinds & bit(sentence.kind)) != 0) {
        writer.lastMomentKinds = std::exchange(writer.momentKinds, 0);
        writer.momentTime = sentence.place->time;
    }
    writer.momentKinds |= bit(sentence.kind);
    const NmeaSentence::Place &place = *sentence.place;
    // Without a time that moves on from moment to moment, only the sentence just before can be of the same
    // moment, and a place apart from it tells nothing. A stuck clock that gives a lone stray time goes back
    // to its own.
    std::array<QTime, 2> &times = writer.times[int(sentence.kind)];
    const bool hasTime = place.time.isValid() && std::ranges::find(times, place.time) == times.end();
    times = {place.time, times[0]};
    std::vector<Receiver> alike, apart;
    for (const Said &said : said_) {
        if (told_ - said.told > (hasTime ? sameMomentReach : 1) || said.writer == sentence.receiver
            || said.writer.source != sentence.receiver.source || said.place.time != place.time)
            continue;
        const Writer *other = writerOf(said.writer);
        const bool isApart = !other || (other->kinds() & writer.kinds()) != 0
                             || !said.place.isSame(place, said.writer, sentence.receiver);
        if (isApart && hasTime)
            apart.push_back(said.writer);
        else if (!isApart)
            alike.push_back(said.writer);
    }
    for (const Receiver &other : alike) {
        if (std::ranges::find(apart, other) == apart.end())
            coincide(sentence.receiver, other, place.time);
    }
    for (const Receiver &other : apart)
        tellApart(sentence.receiver, other);
    // Ways of writing that both write one kind of sentence lately are two receivers.
    for (const Writer &other : writers_) {
        if ((other.sameAs == writer.receiver || writer.sameAs == other.receiver)
            && (other.kinds() & writer.kinds()) != 0) {
            tellApart(writer.receiver, other.receiver);
            break;
        }
    }
}

NmeaDecoder::Kinds NmeaDecoder::Writer::kinds() const
{
    return momentKinds | lastMomentKinds;
}

void NmeaDecoder::coincide(const Receiver &one, const Receiver &other, QTime time)
{
    Writer *first = writerOf(one), *second = writerOf(other);
    if (!first || !second)
        return;
    Writer &younger = first->firstTold > second->firstTold ? *first : *second;
    const Writer &older = &younger == first ? *second : *first;
    if (younger.sameAs || older.sameAs)
        return;
    if (younger.coinciding != older.receiver) {
        younger.coinciding = older.receiver;
        younger.coincidences = 0;
    }
    if (++younger.coincidences < coincidencesToBeOne)
        return;
    younger.sameAs = older.receiver;
    // What the older one's moments held was learned without the younger one's sentences, and is learned
    // again from a moment that holds them.
    for (Track &track : tracks_) {
        if (writing(track.receiver) == older.receiver) {
            track.lately.clear();
            track.awaited = younger.receiver;
        }
    }
    // The moment that the younger one has begun alone at this time, its newest, is the older one's, though
    // it was over by what the younger one's moments held: its fix has not been given yet.
    const Receiver olderReceiver = older.receiver;
    for (Moment &moment : moments_ | std::views::reverse) {
        if (writing(moment.receiver) != younger.receiver)
            continue;
        if (moment.place.time == time)
            join(moment, trackFor(moment.place, olderReceiver, std::nullopt));
        break;
    }
}

void NmeaDecoder::tellApart(const Receiver &one, const Receiver &other)
{
    for (Writer *writer : {writerOf(one), writerOf(other)}) {
        if (writer
            && (writer->sameAs == one || writer->sameAs == other || writer->coinciding == one
                || writer->coinciding == other)) {
            writer->sameAs.reset();
            writer->coinciding.reset();
            writer->coincidences = 0;
        }
    }
}

NmeaDecoder::Receiver NmeaDecoder::receiverOf(const Receiver &writer)
{
    const Writer *found = writerOf(writer);
    return found && found->sameAs ? *found->sameAs : writing(writer);
}

/// A sentence of a kind that a moment holds comes again, at another time or at the same place: the
/// receiver has gone on to its next moment. One at the same time and another place is a twin's, or of a
/// clock that is stuck: what comes next tells which.
bool NmeaDecoder::hasGoneOn(const Moment &moment, const NmeaSentence &sentence)
{
    const std::optional<Receiver> &writer = moment.writers[int(sentence.kind)];
    if (!writer || *writer != sentence.receiver)
        return false;
    const QTime time = moment.times[int(sentence.kind)];
    return time != sentence.place->time || !time.isValid()
           || moment.place.isSame(*sentence.place, moment.placeWriter, sentence.receiver);
}

bool NmeaDecoder::isAlongside(const Moment &moment, const NmeaSentence &vtg)
{
    return moment.receiver.source == vtg.receiver.source
           && std::ranges::any_of(moment.writers, [&](const std::optional<Receiver> &writer) {
                  return writer && writer->talker == vtg.receiver.talker;
              });
}

NmeaDecoder::Moment *NmeaDecoder::momentFor(const NmeaSentence &sentence, const Receiver &receiver)
{
    const QTime time = sentence.place->time;
    Moment *roundedApartMoment = nullptr;
    // One that is over still takes what comes of it until its fix is given, as of a moment ended early.
    for (Moment &moment : moments_ | std::views::reverse) {
        if (writing(moment.receiver) != receiver || moment.writers[int(sentence.kind)]
            || !moment.place.isSame(*sentence.place, moment.placeWriter, sentence.receiver))
            continue;
        if (moment.place.time == time)
            return &moment;
        if (!roundedApartMoment && time.isValid() && moment.place.time.isValid()
            && std::chrono::abs(ahead(moment.place.time, time)) <= roundedApart)
            roundedApartMoment = &moment;
    }
    return roundedApartMoment;
}

NmeaDecoder::Moment &NmeaDecoder::open(const NmeaSentence &sentence, const Receiver &receiver,
                                       QList<Fix> &fixes)
{
    if (moments_.size() >= mostMoments) {
        const auto oldest = std::ranges::find(moments_, false, &Moment::isOver);
        close([&](const Moment &moment) { return &moment == &*oldest; }, fixes);
    }
    const NmeaSentence::Place &place = *sentence.place;
    Track &track = trackFor(place, receiver, std::nullopt);
    const bool hasElder =
        place.time.isValid() && std::ranges::any_of(moments_, [&](const Moment &other) {
            return !other.isOver && other.receiver == track.receiver && other.place.time == place.time;
        });
    moments_.push_back({
        .place = place,
        .placeWriter = sentence.receiver,
        .opening = sentence.kind,
        .arrived = now_,
        .hasElder = hasElder,
    });
    Moment &moment = moments_.back();
    join(moment, track);
    return moment;
}

void NmeaDecoder::join(Moment &moment, Track &track)
{
    track.isKept = track.moments++ > 0;
    track.often = oftenAt(track.often, track.lastTold, told_) + 1;
    track.lastTold = told_;
    track.latest = moment.place;
    moment.receiver = track.receiver;
    moment.serial = track.moments;
    // A moment given again, whole or in part, tells nothing of what it holds by what it held before.
    const bool isAgain = track.released.time == moment.place.time
                         && track.released.isSame(moment.place, track.releasedWriter, moment.placeWriter);
    // What its last moment opened by the same kind of sentence held, so that a receiver that changes what it
    // writes is waited for wrongly once at most.
    const auto like =
        std::ranges::find(track.lately | std::views::reverse, moment.opening, &std::pair<Kind, Kinds>::first);
    moment.expected = like == track.lately.rend() || isAgain ? 0 : like->second;
}

/// The receiver's track that a moment at \a place continues, other than \a other: the one that it lies
/// nearest to where that one's speed and course would have brought it. Far from all of them, it is of a
/// receiver of its own.
NmeaDecoder::Track &NmeaDecoder::trackFor(const NmeaSentence::Place &place, const Receiver &receiver,
                                          const std::optional<Receiver> &other)
{
    // A track last heard at a time far from this one, or with a time where this has none or the other way
    // round, or many sentences ago, is where its receiver was long ago, as one that a lone stray time
    // opened: as near as it may be, it goes after those heard lately.
    const auto staleness = [&](const Track &track) {
        const QTime last = track.latest.time;
        const bool isLongAgo =
            last.isValid() != place.time.isValid()
            || (last.isValid() && std::chrono::abs(ahead(last, place.time)) > longestForesight);
        return int(isLongAgo) + int(told_ - track.lastTold > longUnheard);
    };
    Track *nearest = nullptr;
    std::pair<int, double> nearestRank;
    std::vector<Track *> twins;
    for (Track &track : tracks_) {
        if (writing(track.receiver) != receiver)
            continue;
        twins.push_back(&track);
        const auto [latitude, longitude] = foreseen(track, place.time, track.latest);
        const double metres = metresBetween(latitude, longitude, place.latitude, place.longitude);
        if (const std::pair rank{staleness(track), metres};
            track.receiver != other && metres < farAway && (!nearest || rank < nearestRank)) {
            nearest = &track;
            nearestRank = rank;
        }
    }
    if (nearest)
        return *nearest;
    // Of a receiver's make heard at many places, as one that errs, those heard once are forgotten first: a
    // receiver followed from moment to moment keeps its track.
    const auto isLessWorth = [](const Track *a, const Track *b) {
        return std::pair(a->moments > 1, a->lastTold) < std::pair(b->moments > 1, b->lastTold);
    };
    if (twins.size() >= mostTwins) {
        Track &least = **std::ranges::min_element(twins, isLessWorth);
        least = {.receiver = least.receiver};
        return least;
    }
    Receiver twin = receiver;
    while (std::ranges::any_of(twins, [&](const Track *track) { return track->receiver == twin; }))
        ++twin.twin;
    makeRoom(tracks_, mostTracks, told_);
    tracks_.push_back({.receiver = twin});
    return tracks_.back();
}

/// Two moments of one track at one time, both told more after the younger began, are of two receivers
/// alike in all but where they are: the one nearer to where the track was bound to be stays on it.
void NmeaDecoder::tellTwinsApart(Moment &elder, Moment &younger)
{
    elder.isTwin = younger.isTwin = true;
    elder.hasElder = younger.hasElder = false;
    const Receiver stays = elder.receiver;
    const Track *track = trackOf(stays);
    // Without a moment before them, the one heard first stays.
    bool isYoungerMoving = true;
    if (track && !track->lately.empty()) {
        const auto [latitude, longitude] = foreseen(*track, elder.place.time, track->released);
        const auto metres = [&](const Moment &moment) {
            return metresBetween(latitude, longitude, moment.place.latitude, moment.place.longitude);
        };
        isYoungerMoving = metres(elder) <= metres(younger);
    }
    Moment &moving = isYoungerMoving ? younger : elder;
    Moment &staying = isYoungerMoving ? elder : younger;
    const quint64 serial = std::min(elder.serial, younger.serial);
    join(moving, trackFor(moving.place, writing(stays), stays));
    staying.serial = serial;
    if (Track *kept = trackOf(stays)) {
        kept->moments = serial;
        kept->latest = staying.place;
    }
}

std::pair<double, double> NmeaDecoder::foreseen(const Track &track, QTime time,
                                                const NmeaSentence::Place &last)
{
    if (qIsNaN(track.north) || qIsNaN(track.east) || !last.time.isValid() || !time.isValid())
        return {last.latitude, last.longitude};
    const double seconds =
        std::chrono::duration<double>(std::clamp(ahead(last.time, time), Millis(0), longestForesight))
            .count();
    return {
        last.latitude + track.north * seconds / metresPerDegree,
        last.longitude
            + track.east * seconds / (metresPerDegree * std::cos(qDegreesToRadians(last.latitude))),
    };
}

NmeaDecoder::Track *NmeaDecoder::trackOf(const Receiver &receiver)
{
    const auto found = std::ranges::find(tracks_, receiver, &Track::receiver);
    return found == tracks_.end() ? nullptr : &*found;
}

void NmeaDecoder::add(Moment &moment, const NmeaSentence &sentence)
{
    moment.lastTold = told_;
    moment.isSimulated = moment.isSimulated || sentence.isSimulated;
    moment.isVouched = moment.isVouched || sentence.isVouched;
    if (sentence.kind == Kind::Vtg) {
        moment.hasVtg = true;
        moment.vtgSpeed = sentence.speed;
        if (qIsNaN(moment.course))
            moment.course = sentence.course;
        return;
    }
    moment.writers[int(sentence.kind)] = sentence.receiver;
    moment.times[int(sentence.kind)] = sentence.place->time;
    // Of places the same within their rounding, the finest.
    if (const int decimals = sentence.receiver.latitudeDecimals + sentence.receiver.longitudeDecimals;
        decimals > moment.placeDecimals) {
        moment.latitude = sentence.place->latitude;
        moment.longitude = sentence.place->longitude;
        moment.placeDecimals = decimals;
    }
    if (sentence.kind == Kind::Rmc) {
        moment.rmcSpeed = sentence.speed;
        moment.course = qIsNaN(sentence.course) ? moment.course : sentence.course;
    }
    if (sentence.kind == Kind::Gga) {
        moment.altitude = sentence.altitude;
        moment.accuracy = sentence.accuracy;
    }
}

/// Of a moment whose sentences name no mode, a GGA may still come to say that it is simulated.
bool NmeaDecoder::isComplete(const Moment &moment)
{
    return moment.expected != 0 && moment.isVouched && (moment.held() & moment.expected) == moment.expected;
}

void NmeaDecoder::close(const std::function<bool(const Moment &)> &isOver, QList<Fix> &fixes)
{
    end(isOver);
    release(true, fixes);
}

void NmeaDecoder::end(const std::function<bool(const Moment &)> &isOver)
{
    for (Moment &moment : moments_) {
        if (moment.isOver || !isOver(moment))
            continue;
        moment.isOver = true;
        if (moment.isSimulated) {
            if (simulated_.size() >= mostSimulated)
                simulated_.erase(simulated_.begin());
            simulated_.emplace_back(moment.placeWriter, moment.place);
        }
    }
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

NmeaDecoder::Piece NmeaDecoder::pieceOf(const Moment &moment)
{
    const Track *track = trackOf(moment.receiver);
    if (!track || track->releasedKinds == 0)
        return Piece::None;
    const NmeaSentence::Place &released = track->released;
    if (released.time.isValid() != moment.place.time.isValid()
        || std::chrono::abs(ahead(released.time, moment.place.time)) > roundedApart
        || !released.isSame(moment.place, track->releasedWriter, moment.placeWriter))
        return Piece::None;
    if ((track->releasedKinds & moment.held()) != 0)
        return Piece::Again;
    return released.time == moment.place.time ? Piece::NewPart : Piece::LatePart;
}

/// Completes the moment with what its receiver told in the moment just before, and keeps what it tells
/// itself for the next.
std::optional<NmeaDecoder::Fix> NmeaDecoder::fixOf(const Moment &moment)
{
    Track *track = trackOf(moment.receiver);
    // A moment heard in pieces, as on a link that gives each sentence apart, held what they all held. A
    // piece stamped a second off, as by a receiver that rounds its times anew in each kind of sentence, is
    // no moment of its own where it tells nothing that the moment given did not.
    const Piece piece = pieceOf(moment);
    const bool isPiece = piece != Piece::None;
    const bool isNewPart = piece == Piece::NewPart || piece == Piece::LatePart;
    const bool isLatePiece = piece == Piece::LatePart;
    // One that began beside another of its track at its time, as a twin's not yet told apart, tells nothing
    // of what the receiver's moments hold.
    if (isPiece) {
        // What the receiver's moments hold is learned afresh once two ways of writing are known as one.
        if (track->lately.empty())
            track->lately.emplace_back(track->releasedOpening, track->releasedKinds);
        track->lately.back().second |= moment.held();
        track->releasedKinds |= moment.held();
    } else if (track && !moment.hasElder
               && (!track->awaited
                   || std::ranges::find(moment.writers, track->awaited) != std::end(moment.writers))) {
        track->awaited.reset();
        if (track->lately.size() >= latelyKept)
            track->lately.erase(track->lately.begin());
        track->lately.emplace_back(moment.opening, moment.held());
    }
    if (isLatePiece)
        return std::nullopt;
    // Of twins not yet told apart, the one that began first is the track's.
    if (track && !moment.hasElder) {
        // Its speed and course, as far as the step from its last moment shows them, foresee its next.
        const NmeaSentence::Place &last = track->released;
        if (const Millis step = last.time.isValid() && moment.place.time.isValid()
                                    ? ahead(last.time, moment.place.time)
                                    : 0ms;
            step > 0ms && step <= longestForesight) {
            const double seconds = std::chrono::duration<double>(step).count();
            track->north = (moment.place.latitude - last.latitude) * metresPerDegree / seconds;
            track->east = (moment.place.longitude - last.longitude) * metresPerDegree
                          * std::cos(qDegreesToRadians(last.latitude)) / seconds;
        }
        track->released = moment.place;
        track->releasedOpening = moment.opening;
        track->releasedKinds = moment.held();
        track->releasedWriter = moment.placeWriter;
    }
    if (moment.isSimulated || moment.placeDecimals < 0)
        return std::nullopt;
    const QTime time = moment.time();
    double speed = qIsNaN(moment.rmcSpeed) ? moment.vtgSpeed : moment.rmcSpeed;
    double altitude = moment.altitude;
    if (track) {
        const auto fresh = [&](Heard &heard, double &value) {
            const bool isRecent =
                heard.moment + 1 == moment.serial
                || (heard.moment < moment.serial && time.isValid() && heard.time.isValid()
                    && ahead(heard.time, time) > 0ms && ahead(heard.time, time) <= freshness);
            if (!qIsNaN(value))
                heard = {value, moment.serial, time};
            else if (isRecent)
                value = heard.value;
        };
        fresh(track->speed, speed);
        fresh(track->altitude, altitude);
        if (!qIsNaN(moment.course) && !qIsNaN(speed)) {
            track->north = speed * std::cos(qDegreesToRadians(moment.course));
            track->east = speed * std::sin(qDegreesToRadians(moment.course));
        }
    }
    QList<Receiver> receivers{moment.receiver};
    for (const std::optional<Receiver> &writer : moment.writers) {
        Receiver twin = writer.value_or(moment.receiver);
        twin.twin = moment.receiver.twin;
        if (!receivers.contains(twin))
            receivers.append(twin);
    }
    return Fix{
        .update =
            {
                .latitude = moment.latitude,
                .longitude = moment.longitude,
                .accuracy = qIsNaN(moment.accuracy) ? nominalAccuracy : moment.accuracy,
                .speed = speed,
                .altitude = altitude,
            },
        .time = time,
        .receiver = moment.receiver,
        .receivers = receivers,
        .hasDilution = !qIsNaN(moment.accuracy),
        .isPart = isNewPart,
    };
}

} // namespace pelorin
