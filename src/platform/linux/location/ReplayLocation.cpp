#include "platform/linux/location/ReplayLocation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelorin {
namespace {

constexpr Millis usualGap = 1s;
constexpr Millis longestGap = 1min;
/// What is read of the file at a time.
constexpr qint64 chunk = 2048;
/// What is read at most before the rest of the app has its turn.
constexpr qint64 bytesATurn = 2 * chunk;
/// How many fixes are judged at most before the rest of the app has its turn: each is held against those
/// read ahead.
constexpr int fixesATurn = 64;
/// How many fixes are read ahead of the next one to judge its time: those of a few seconds of a busy
/// network.
constexpr qsizetype lookAhead = 256;
/// In metres, more than a boat goes between two moments of its receiver, with room for a sparse recording;
/// and as much again for each second between their times, up to a break that is sat out, as times that leap
/// tell nothing of the way.
constexpr double farApart = 2000;
constexpr double farApartASecond = 30;

/// How far \a later is ahead of \a earlier on a clock of the day, within half a day either way.
Millis ahead(QTime earlier, QTime later)
{
    const Millis gap = (Millis(earlier.msecsTo(later)) + 24h) % 24h;
    return gap > 12h ? gap - 24h : gap;
}

QTime later(QTime time, Millis by)
{
    return time.addMSecs(int(by.count()));
}

bool isAtTheSamePlace(const NmeaReading::Fix &fix, double latitude, double longitude)
{
    return fix.update.latitude == latitude && fix.update.longitude == longitude;
}

QGeoCoordinate placeOf(const NmeaReading::Fix &fix)
{
    return {fix.update.latitude, fix.update.longitude};
}

/// Whether \a fix lies farther from \a place than a boat goes in \a between.
bool isFarFrom(const NmeaReading::Fix &fix, const QGeoCoordinate &place, Millis between)
{
    const double seconds =
        std::chrono::duration<double>(std::min(std::chrono::abs(between), longestGap)).count();
    return placeOf(fix).distanceTo(place) > farApart + farApartASecond * seconds;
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
        // The receiver is chosen afresh.
        reading_.emplace();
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
        ahead_ += hasEnded_ ? reading_->finish() : reading_->feed(bytes);
    }
    return true;
}

/// A moment whose clock goes on from the last one comes at least as long after that as its clock tells,
/// or a second where it tells more: the pace alone would play the two at once where that clock is behind
/// it, as after the clock stalled or stepped back.
std::optional<ReplayLocation::Step> ReplayLocation::stepOf(const Fix &fix)
{
    std::optional<Step> step = stepAtPace(fix);
    if (step && followed_ && fix.time.isValid() && followed_->time.isValid()) {
        if (const Millis leap = ahead(followed_->time, fix.time); leap > 0ms)
            step->due = std::max(step->due, followed_->played + std::min(leap, usualGap));
    }
    return step;
}

/// The pace is that of the newest time of the receiver followed. A break in the recording is not sat out
/// for more than a minute. A time that is far from the newest, ahead or more than a minute behind, is one
/// of a break, of a clock that was wrong, or of a recording made before, if what follows confirms it;
/// otherwise it is a lone stray one, which would stall the replay or skip a part of it.
std::optional<ReplayLocation::Step> ReplayLocation::stepAtPace(const Fix &fix)
{
    const Millis now = clock_.sinceLaunch();
    // Where the reading has turned to another receiver, that one is followed from its first fix on.
    if (followed_ && followed_->receiver != fix.receiver) {
        followed_.reset();
        newestTime_ = {};
    }
    if (!lastPlayed_ || !followed_)
        return Step{.due = now, .setsPace = fix.time.isValid()};
    // A fix that tells nothing new plays a second after the last one, as the fixes of a recording without
    // times do.
    const Millis nothingNew = followed_->played + usualGap;
    // The receiver's clock leaping either way from its last time, or found again, is confirmed by its next
    // moment; a lone stray time is not.
    const bool isTimeAgain = fix.time.isValid() && !followed_->time.isValid();
    const Millis leap =
        fix.time.isValid() && followed_->time.isValid() ? ahead(followed_->time, fix.time) : 0ms;
    std::optional<Verdict> leapVerdict;
    if (isTimeAgain || std::chrono::abs(leap) > usualGap) {
        leapVerdict = verdictOn(fix, followed_->time);
        if (leapVerdict == Verdict::Contradicted || leapVerdict == Verdict::Unclear)
            return std::nullopt;
    }
    if (fix.time.isValid() && newestTime_.isValid()) {
        const Millis gap = ahead(newestTime_, fix.time);
        if (gap > usualGap || gap < -longestGap) {
            const Verdict verdict = leapVerdict.value_or(verdictOn(fix, newestTime_));
            if (verdict != Verdict::Confirmed && verdict != Verdict::None)
                return std::nullopt;
            // One that no moment comes to judge, as at the end of the file or beyond a flood of others'
            // sentences, is no more than a receiver's fix interval.
            if (verdict == Verdict::None)
                return Step{.due =
                                gap > 0ms ? std::min(newestDue_ + gap, nothingNew + usualGap) : nothingNew};
            const Millis due = gap > longestGap ? *lastPlayed_ + usualGap
                               : gap > 0ms      ? newestDue_ + gap
                                                : nothingNew;
            return Step{.due = due, .setsPace = true};
        }
        if (gap > 0ms)
            return Step{.due = newestDue_ + gap, .setsPace = true};
    }
    // The receiver leads through a leap that its next moments confirm, as after a step back.
    const bool setsPace = (fix.time.isValid() && !newestTime_.isValid()) || leapVerdict == Verdict::Confirmed;
    // Its clock goes on behind the newest time.
    if (leap > 0ms)
        return Step{.due = *lastPlayed_, .setsPace = setsPace};
    // Each fix is a moment of its own: one not ahead of the last is of a clock that is stuck, stalled, lost
    // or running backwards.
    return Step{.due = nothingNew, .setsPace = setsPace};
}

/// Either of the next two moments may confirm a time, as the first may be a lone stray one itself; but
/// one that goes on from the reference, or has no time, before any confirms it, makes it a stray, as a
/// second stray time near the first would otherwise confirm it. Of the followed receiver, the moments are
/// expected where its clock would bring them, so that one just behind a time that it stepped back from
/// goes on from the new time; and a clock that has given the reference for a while may go on from it or
/// from where it would be had it not stalled. Their places tell too.
ReplayLocation::Verdict ReplayLocation::verdictOn(const Fix &fix, QTime reference) const
{
    const Millis advance = followed_->advance;
    // As a receiver gives a moment a second.
    const Millis stalled =
        reference.isValid() && reference == followed_->time ? (followed_->moments - 1) * usualGap : 0ms;
    // Unless the fix is where the stalled clock would be, as when it gives the right time again.
    const bool mayCatchUp =
        stalled > 0ms && std::chrono::abs(ahead(later(reference, stalled + usualGap), fix.time)) > usualGap;
    // Near where the followed receiver was last.
    const auto isOnTheCourse = [&](const Fix &next) {
        const Millis since = followed_->time.isValid() ? ahead(followed_->time, next.time) : 0ms;
        return !isFarFrom(next, followed_->place, since);
    };
    Verdict verdict = Verdict::None;
    int moments = 0;
    for (qsizetype i = 1; i < ahead_.size() && moments < 2; ++i) {
        const Fix &next = ahead_[i];
        if (next.receiver != fix.receiver
            || (next.time == fix.time && isAtTheSamePlace(next, fix.update.latitude, fix.update.longitude)))
            continue;
        // Of a moment and the fix too far apart for a boat, the one off the receiver's course is a stray,
        // whatever their times tell.
        const bool isOffTheFix =
            next.time.isValid() && isFarFrom(next, placeOf(fix), ahead(fix.time, next.time));
        if (isOffTheFix && !isOnTheCourse(next))
            continue;
        ++moments;
        // A time among moments without one is as lone as a time can be.
        if (!next.time.isValid() || isOffTheFix)
            return Verdict::Contradicted;
        const auto from = [&](QTime time, Millis step) {
            return std::chrono::abs(ahead(later(time, moments * step), next.time));
        };
        const Millis fromFix = from(fix.time, advance);
        Millis fromReference = reference.isValid() ? from(reference, advance) : Millis::max();
        if (mayCatchUp)
            fromReference = std::min(fromReference, from(later(reference, stalled), usualGap));
        if (fromFix < fromReference && fromFix <= longestGap)
            return Verdict::Confirmed;
        // One far from both tells nothing, as it may be a lone stray one.
        if (fromReference < fromFix && fromReference <= usualGap)
            return Verdict::Contradicted;
        verdict = Verdict::Unclear;
    }
    return verdict;
}

void ReplayLocation::playNext(const Step &step, Millis now)
{
    Fix fix = ahead_.takeFirst();
    lastPlayed_ = now;
    if (step.setsPace) {
        newestTime_ = fix.time;
        newestDue_ = step.due;
    }
    newest_ = fix;
    const bool isSameReceiver = followed_ && followed_->receiver == fix.receiver;
    const Millis went = isSameReceiver && followed_->time.isValid() && fix.time.isValid()
                            ? ahead(followed_->time, fix.time)
                            : 0ms;
    // A leap does not change how fast its clock goes.
    const Millis advance = std::chrono::abs(went) <= usualGap ? went : followed_->advance;
    const int moments = isSameReceiver && followed_->time == fix.time ? followed_->moments + 1 : 1;
    followed_ = Followed{.receiver = fix.receiver,
                         .time = fix.time,
                         .place = placeOf(fix),
                         .moments = moments,
                         .played = now,
                         .advance = advance};
}

void ReplayLocation::deliverNewest(Millis now)
{
    if (const std::optional<Fix> fix = std::exchange(newest_, std::nullopt)) {
        if (observer_)
            observer_(*fix, now);
        deliverWhereDue(fix->update, now);
    }
}

} // namespace pelorin
