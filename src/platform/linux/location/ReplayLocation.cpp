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
/// How many chunks are read at most before the rest of the app has its turn, in a stretch without fixes.
constexpr int chunksATurn = 16;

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
        choice_ = {};
        timer_.start(0ms, [this] { play(); });
    }
}

void ReplayLocation::play()
{
    const bool isFirst = !upcoming_;
    auto current = isFirst ? readFix() : upcoming_;
    if (!current) {
        if (!hasEnded_)
            timer_.start(0ms, [this] { play(); });
        return;
    }
    // The first fix of the file starts the pace.
    if (isFirst)
        gapBefore(current->time);
    // Of the fixes of one moment, the last knows all that the others of its receiver have told.
    const Millis now = clock_.sinceLaunch();
    std::optional<LocationUpdate> newest;
    Millis gap = 0ms;
    for (;; current = upcoming_) {
        if (choice_.takes(*current, now))
            newest = current->update;
        upcoming_ = readFix();
        if (!upcoming_)
            break;
        gap = gapBefore(upcoming_->time);
        if (gap > 0ms)
            break;
    }
    if (upcoming_)
        timer_.start(gap, [this] { play(); });
    else if (!hasEnded_)
        timer_.start(0ms, [this] { readOn(); });
    if (newest)
        deliverWhereDue(*newest, now);
}

void ReplayLocation::readOn()
{
    upcoming_ = readFix();
    if (upcoming_)
        timer_.start(gapBefore(upcoming_->time), [this] { play(); });
    else if (!hasEnded_)
        timer_.start(0ms, [this] { readOn(); });
}

/// The pace is that of the newest time seen: two receivers' clocks that differ by a second would
/// otherwise have each step between them sat out. A break in the recording is not sat out, and nor is
/// a time far from the newest: of a receiver whose clock is wrong, or of a recording made before.
Millis ReplayLocation::gapBefore(QTime time)
{
    if (!time.isValid())
        return newestTime_.isValid() ? 0ms : usualGap;
    if (!newestTime_.isValid()) {
        newestTime_ = time;
        return usualGap;
    }
    Millis ahead = (Millis(newestTime_.msecsTo(time)) + 24h) % 24h;
    if (ahead > 12h)
        ahead -= 24h;
    if (ahead <= 0ms && ahead >= -longestGap)
        return 0ms;
    newestTime_ = time;
    return ahead > longestGap ? usualGap : std::max(ahead, 0ms);
}

std::optional<NmeaDecoder::Fix> ReplayLocation::readFix()
{
    for (int chunks = 0; pending_.isEmpty() && !hasEnded_ && chunks < chunksATurn; ++chunks) {
        const QByteArray bytes = file_.read(chunk);
        hasEnded_ = bytes.isEmpty();
        // The last line may lack its ending, and the last moment has nothing after it to end it.
        pending_ = hasEnded_ ? decoder_.finish() : decoder_.feed(bytes);
    }
    if (pending_.isEmpty())
        return std::nullopt;
    return pending_.takeFirst();
}

} // namespace pelorin
