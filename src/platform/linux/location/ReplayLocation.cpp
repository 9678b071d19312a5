#include "platform/linux/location/ReplayLocation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelorin {
namespace {

constexpr Millis usualGap = 1s;
constexpr Millis longestGap = 1min;
/// What is read of the file at a time.
constexpr qint64 chunk = 4096;
/// What is read at most before the rest of the app has its turn.
constexpr qint64 bytesATurn = 4 * chunk;
/// How many fixes are judged at most before the rest of the app has its turn: each is held against those
/// read ahead.
constexpr int fixesATurn = 64;
/// How many fixes are read ahead of the next one to judge its time: those of a few seconds of a busy
/// network.
constexpr qsizetype lookAhead = 256;
/// More places at one time than a receiver at 10 Hz gives beside a twin that is alike to it.
constexpr qsizetype mostPlacesAtATime = 20;
/// Likewise of their fixes at one place, each the fix of a moment.
constexpr int mostFixesAtAPlace = 2 * 10;
/// Of a receiver and its twin.
constexpr int mostFixesOfOneMoment = 2;

/// How far \a later is ahead of \a earlier on a clock of the day, within half a day either way.
Millis ahead(QTime earlier, QTime later)
{
    const Millis gap = (Millis(earlier.msecsTo(later)) + 24h) % 24h;
    return gap > 12h ? gap - 24h : gap;
}

bool isAtTheSamePlace(const NmeaDecoder::Fix &fix, double latitude, double longitude)
{
    return fix.update.latitude == latitude && fix.update.longitude == longitude;
}

} // namespace

ReplayLocation::ReplayLocation(Clock &clock, const QString &fileName)
    : clock_(clock)
    , file_(fileName)
    , timer_(clock)
{}

bool ReplayLocation::open(QFile &file)
{
    // Opening a pipe that nobody writes to would wait for a writer.
    const int handle =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status = {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
}

bool ReplayLocation::isSupported()
{
    return file_.isOpen() || open(file_);
}

void ReplayLocation::demandChanged()
{
    if (!demand())
        timer_.stop();
    else if (!timer_.isActive() && isSupported()) {
        choice_ = ReceiverChoice(ReceiverChoice::Repeats::AreJudgedByTheCaller);
        followed_.reset();
        newest_.reset();
        timer_.start(0ms, [this] { play(); });
    }
}

void ReplayLocation::play()
{
    bytesLeft_ = bytesATurn;
    for (int fixesLeft = fixesATurn;; --fixesLeft) {
        if (fixesLeft == 0 || !readAhead()) {
            timer_.start(0ms, [this] { play(); });
            return;
        }
        const Millis now = clock_.sinceLaunch();
        if (ahead_.isEmpty()) {
            deliverNewest(now);
            return;
        }
        const std::optional<Step> step = stepOf(ahead_.first());
        if (!step) {
            ahead_.removeFirst();
        } else if (step->due > now) {
            // Of the fixes of one moment, the last knows all that the others of its receiver have told.
            timer_.start(step->due - now, [this] { play(); });
            deliverNewest(now);
            return;
        } else {
            playNext(*step, now);
        }
    }
}

bool ReplayLocation::readAhead()
{
    while (ahead_.size() <= lookAhead && !hasEnded_) {
        if (bytesLeft_ <= 0)
            return false;
        const QByteArray bytes = file_.read(chunk);
        bytesLeft_ -= chunk;
        hasEnded_ = bytes.isEmpty();
        // The last line may lack its ending, and the last moment has nothing after it to end it.
        ahead_ += hasEnded_ ? decoder_.finish() : decoder_.feed(bytes);
    }
    return true;
}

/// The pace is that of the newest time seen: two receivers' clocks that differ by a second would
/// otherwise have each step between them sat out. A break in the recording is not sat out for more
/// than a minute. A time that is far from the newest, ahead or more than a minute behind, is one of a
/// break, of a receiver whose clock is wrong, or of a recording made before, if what follows confirms
/// it; otherwise it is a lone stray one, which would stall the replay or skip a part of it.
std::optional<ReplayLocation::Step> ReplayLocation::stepOf(const Fix &fix)
{
    const Millis now = clock_.sinceLaunch();
    if (!lastPlayed_)
        return Step{.due = now, .setsPace = fix.time.isValid()};
    const bool isFollowed = followed_ && followed_->receiver == fix.receiver;
    // A fix that tells nothing new plays a second after the last one of its receiver, as the fixes of
    // a recording without times do. Those of another receiver are not followed, and set no pace.
    const Millis nothingNew = isFollowed ? followed_->played + usualGap : *lastPlayed_;
    // The followed receiver's clock leaping either way from its last time, or found again, is
    // confirmed by its next moment; a lone stray time is not.
    const bool isTimeAgain = isFollowed && fix.time.isValid() && !followed_->time.isValid();
    const Millis leap = isFollowed && fix.time.isValid() && followed_->time.isValid()
                            ? ahead(followed_->time, fix.time)
                            : 0ms;
    std::optional<Verdict> leapVerdict;
    if (isTimeAgain || std::chrono::abs(leap) > usualGap) {
        leapVerdict = verdictOn(fix, followed_->time, fix.receiver);
        if (leapVerdict == Verdict::Contradicted || leapVerdict == Verdict::Unclear)
            return std::nullopt;
    }
    if (fix.time.isValid() && newestTime_.isValid()) {
        const Millis gap = ahead(newestTime_, fix.time);
        if (gap > usualGap || gap < -longestGap) {
            // Another receiver's time is judged by the next moment of the followed one, where that
            // comes in reach, and then sets no pace: the followed receiver leads through a leap.
            if (!isFollowed && followed_) {
                const QTime followedTime = followed_->time.isValid() ? followed_->time : newestTime_;
                const Verdict verdict = verdictOn(fix, followedTime, followed_->receiver);
                if (verdict == Verdict::Confirmed)
                    return Step{.due = *lastPlayed_};
                if (verdict != Verdict::None)
                    return std::nullopt;
            }
            const Verdict verdict = leapVerdict.value_or(verdictOn(fix, newestTime_, fix.receiver));
            if (verdict != Verdict::Confirmed && (verdict != Verdict::None || !isFollowed))
                return std::nullopt;
            // Of the followed receiver, one that no moment comes to judge, as at the end of the file,
            // is no more than a step.
            if (verdict == Verdict::None)
                return Step{.due = gap > 0ms ? std::min(newestPlayed_ + gap, nothingNew) : nothingNew};
            const Millis due = gap > longestGap ? *lastPlayed_ + usualGap
                               : gap > 0ms      ? newestPlayed_ + gap
                                                : nothingNew;
            return Step{.due = due, .setsPace = true};
        }
        if (gap > 0ms)
            return Step{.due = newestPlayed_ + gap, .setsPace = true};
    }
    const bool setsPace = fix.time.isValid() && !newestTime_.isValid();
    // Its clock goes on behind another's.
    if (!isFollowed || leap > 0ms)
        return Step{.due = *lastPlayed_, .setsPace = setsPace};
    const Followed &last = *followed_;
    if (fix.time != last.time)
        return Step{.due = nothingNew, .setsPace = setsPace};
    // At its last time: the same moment, a twin's position for it, or a moment of a stuck or lost clock.
    const bool isHere = isAtTheSamePlace(fix, last.latitude, last.longitude);
    const bool isNewPlace = !last.places.contains(std::pair(fix.update.latitude, fix.update.longitude));
    const bool isLong = isHere && last.fixesHere >= mostFixesOfAMoment_;
    const bool isStuckHere = !fix.time.isValid() || last.isStuck || (isNewPlace && isStuck(fix, false))
                             || (isLong && isStuck(fix, true));
    if (!isStuckHere || (isHere && !isLong))
        return Step{.due = last.played, .setsPace = setsPace, .isNewMoment = false};
    return Step{.due = nothingNew, .setsPace = setsPace, .isStuck = fix.time.isValid()};
}

/// Either of the next two moments may confirm a time, as the first may be a lone stray one itself; but
/// one that goes on from the reference, or has no time, before any confirms it, makes it a stray, as a
/// second stray time near the first would otherwise confirm it.
ReplayLocation::Verdict ReplayLocation::verdictOn(const Fix &fix, QTime reference,
                                                  const NmeaDecoder::Receiver &receiver) const
{
    Verdict verdict = Verdict::None;
    int moments = 0;
    for (qsizetype i = 1; i < ahead_.size() && moments < 2; ++i) {
        const Fix &next = ahead_[i];
        if (next.receiver != receiver
            || (next.time == fix.time && isAtTheSamePlace(next, fix.update.latitude, fix.update.longitude)))
            continue;
        ++moments;
        // A time among moments without one is as lone as a time can be.
        if (!next.time.isValid())
            return Verdict::Contradicted;
        const Millis fromFix = std::chrono::abs(ahead(fix.time, next.time));
        const Millis fromReference =
            reference.isValid() ? std::chrono::abs(ahead(reference, next.time)) : Millis::max();
        if (fromFix < fromReference && fromFix <= longestGap)
            return Verdict::Confirmed;
        if (fromReference < fromFix && fromReference <= longestGap)
            return Verdict::Contradicted;
        verdict = Verdict::Unclear;
    }
    return verdict;
}

/// A clock is stuck that gives one time at more places, or in more fixes at one place, than a receiver
/// gives in a second. A lone stray time among them changes nothing.
bool ReplayLocation::isStuck(const Fix &fix, bool atThisPlace) const
{
    const auto isOfTheFollowed = [this](const Fix &next) { return next.receiver == followed_->receiver; };
    QList<std::pair<double, double>> places = followed_->places;
    int fixes = followed_->fixesHere;
    for (auto next = ahead_.begin(); next != ahead_.end(); ++next) {
        if (!isOfTheFollowed(*next))
            continue;
        if (next->time != fix.time) {
            const auto after = std::find_if(next + 1, ahead_.end(), isOfTheFollowed);
            if (after == ahead_.end() || after->time != fix.time)
                return false;
            continue;
        }
        if (atThisPlace) {
            if (!isAtTheSamePlace(*next, fix.update.latitude, fix.update.longitude))
                return false;
            if (++fixes > mostFixesAtAPlace)
                return true;
        } else if (const std::pair place(next->update.latitude, next->update.longitude);
                   !places.contains(place)) {
            places.append(place);
            if (places.size() > mostPlacesAtATime)
                return true;
        }
    }
    return false;
}

void ReplayLocation::playNext(const Step &step, Millis now)
{
    const Fix fix = ahead_.takeFirst();
    lastPlayed_ = now;
    if (step.setsPace) {
        newestTime_ = fix.time;
        newestPlayed_ = now;
    }
    if (!choice_.takes(fix, now))
        return;
    newest_ = fix.update;
    const bool isSameReceiver = followed_ && followed_->receiver == fix.receiver;
    const bool isSameTime = isSameReceiver && followed_->time == fix.time;
    const bool isHere = isSameTime && isAtTheSamePlace(fix, followed_->latitude, followed_->longitude);
    if (isHere && !step.isNewMoment) {
        ++followed_->fixesHere;
    } else {
        if (isSameReceiver && !isHere)
            mostFixesOfAMoment_ = std::clamp(followed_->fixesHere, mostFixesOfAMoment_, mostFixesOfOneMoment);
        if (!isSameTime)
            followed_ = Followed{.receiver = fix.receiver, .time = fix.time};
        followed_->fixesHere = 1;
    }
    followed_->latitude = fix.update.latitude;
    followed_->longitude = fix.update.longitude;
    followed_->played = now;
    followed_->isStuck = followed_->isStuck || step.isStuck;
    if (const std::pair place(fix.update.latitude, fix.update.longitude);
        followed_->places.size() <= mostPlacesAtATime && !followed_->places.contains(place))
        followed_->places.append(place);
}

void ReplayLocation::deliverNewest(Millis now)
{
    if (const std::optional<LocationUpdate> update = std::exchange(newest_, std::nullopt))
        deliverWhereDue(*update, now);
}

} // namespace pelorin
