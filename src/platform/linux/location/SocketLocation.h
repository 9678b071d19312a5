#pragma once

#include "platform/linux/location/NmeaReading.h"

class QTcpSocket;

namespace pelorin {

/// The location from NMEA sentences over TCP, be it from the boat's network or from gpsd.
///
/// It is connected only while there is a reader, and follows one receiver on each connection. A
/// connection that fails, drops or falls silent is made again, after a pause that grows while no fix comes.
class SocketLocation final : public LocationService
{
public:
    struct Server {
        QString host;
        quint16 port = 0;
        /// Sent on each new connection.
        QByteArray greeting;
    };

    /// A link that dies without a word, as Wi-Fi does, shows only in this way.
    static constexpr Millis longestSilence = 30s;
    static constexpr Millis shortestPause = 1s;
    static constexpr Millis longestPause = 16s;
    /// A moment still held after this long without a byte is over: a receiver sends each one at once.
    static constexpr Millis longestQuiet = NmeaReading::longestWait;

    SocketLocation(Clock &clock, Server server);
    ~SocketLocation() override;

    bool isSupported() override { return true; }
    bool isMuted() override { return false; }

private:
    void demandChanged() override;
    void open();
    void close();
    void receive();
    void take(const QList<NmeaReading::Fix> &fixes);
    void awaitMoments();
    void awaitData();
    void reopenLater();

    Clock &clock_;
    Server server_;
    QTcpSocket *socket_ = nullptr;
    std::optional<NmeaReading> reading_;
    /// Runs whenever there is a demand: it watches the connection, or waits to make the next one.
    Timer timer_;
    Timer quiet_;
    Millis lastHeard_{};
    Millis pause_ = shortestPause;
};

} // namespace pelorin
