#pragma once

#include "platform/linux/location/NmeaReading.h"

namespace pelorin {

/// What a live link makes of the bytes that it brings: the positions of the receiver followed, as they
/// come, read by the time that each read came.
///
/// A moment still held is given a short wait after it began, however busy the link is, and once the link
/// has been quiet that long, so is the line left unfinished: a receiver sends each moment at once.
class NmeaLink
{
public:
    /// Given each position handed on, and when it was.
    using Handler = std::function<void(const NmeaReading::Fix &fix, Millis now)>;

    /// A moment still held after this long without a byte is over.
    static constexpr Millis longestQuiet = NmeaReading::longestWait;

    NmeaLink(Clock &clock, Handler handler);

    /// Takes what one read brought at the clock's present moment.
    void receive(const QByteArray &bytes);
    /// Forgets all that was heard, as for a new connection, and waits for nothing.
    void restart();
    /// Waits for nothing until the next read.
    void stop();

private:
    void awaitMoments();
    /// Hands on \a fixes in order. The handler may restart or stop the link, so this is the last that a
    /// turn does.
    void take(const QList<NmeaReading::Fix> &fixes);

    Clock &clock_;
    Handler handler_;
    std::optional<NmeaReading> reading_;
    Timer quiet_;
    Millis lastHeard_{};
    /// How many times it was stopped or restarted.
    quint64 turns_ = 0;
};

} // namespace pelorin
