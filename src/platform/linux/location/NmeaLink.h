#pragma once

#include "platform/linux/location/ReceiverChoice.h"

namespace pelorin {

/// What a live link makes of the bytes that it brings: the fixes of the receiver followed, as they come.
///
/// Each read hands on the newest fix taken of what it completed, if any. A moment still held is given a
/// short wait after it began, however busy the link is, and once the link has been quiet that long, so is
/// the line left unfinished: a receiver sends each moment at once.
class NmeaLink
{
public:
    /// Given each fix handed on, with the accuracy that the choice carried over, and when it was.
    using Handler = std::function<void(const NmeaDecoder::Fix &fix, Millis now)>;

    /// A moment still held after this long without a byte is over: a receiver sends each one at once.
    static constexpr Millis longestQuiet = NmeaDecoder::longestWait;

    NmeaLink(Clock &clock, Handler handler);

    /// Takes what one read brought at the clock's present moment.
    void receive(const QByteArray &bytes);
    /// Forgets all that was heard, as for a new connection, and waits for nothing.
    void restart();
    /// Waits for nothing until the next read.
    void stop();

private:
    void awaitMoments();
    /// Hands on the newest of \a fixes that the choice takes. The handler may restart or stop the link, so
    /// this is the last that a turn does.
    void take(QList<NmeaDecoder::Fix> fixes);

    Clock &clock_;
    Handler handler_;
    std::optional<NmeaDecoder> decoder_;
    ReceiverChoice choice_;
    Timer quiet_;
    Millis lastHeard_{};
};

} // namespace pelorin
