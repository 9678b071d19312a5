#pragma once

#include "platform/linux/location/ReceiverChoice.h"

#include <QFile>

namespace pelorin {

/// The location from a recorded NMEA file, at the pace of its own time stamps.
///
/// The replay stands still while there is no reader, and falls silent at the end of the file. It
/// follows one receiver, chosen afresh each time that it starts again.
class ReplayLocation final : public LocationService
{
public:
    ReplayLocation(Clock &clock, const QString &fileName);

    bool isSupported() override;
    bool isMuted() override { return false; }

private:
    void demandChanged() override;
    void play();
    std::optional<NmeaDecoder::Fix> readFix();

    Clock &clock_;
    QFile file_;
    NmeaDecoder decoder_;
    ReceiverChoice choice_;
    std::optional<NmeaDecoder::Fix> upcoming_;
    Timer timer_;
};

} // namespace pelorin
