#pragma once

#include "platform/linux/location/ReceiverChoice.h"

#include <QFile>

namespace pelorin {

/// The location from a recorded NMEA file, at the pace of the newest of its time stamps.
///
/// The replay stands still while there is no reader, and falls silent at the end of the file. It
/// follows one receiver, chosen afresh each time that it starts again.
class ReplayLocation final : public LocationService
{
public:
    ReplayLocation(Clock &clock, const QString &fileName);

    /// Opens \a file for reading if it is a regular file, without waiting for one that is not, such
    /// as a pipe that nobody writes to.
    static bool open(QFile &file);

    bool isSupported() override;
    bool isMuted() override { return false; }

private:
    void demandChanged() override;
    void play();
    /// How long to wait before a fix of \a time; a time that is not ahead of the newest is played at once.
    Millis gapBefore(QTime time);
    /// Goes on reading where a turn of play() found no next fix, a turn at a time.
    void readOn();
    /// The next fix; none at the end of the file, or when a turn's share of it holds none.
    std::optional<NmeaDecoder::Fix> readFix();

    Clock &clock_;
    QFile file_;
    NmeaDecoder decoder_;
    ReceiverChoice choice_;
    /// Read from the file but not yet played.
    QList<NmeaDecoder::Fix> pending_;
    bool hasEnded_ = false;
    std::optional<NmeaDecoder::Fix> upcoming_;
    QTime newestTime_;
    Timer timer_;
};

} // namespace pelorin
