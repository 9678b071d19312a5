#pragma once

#include "platform/linux/location/NmeaLink.h"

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

    SocketLocation(Clock &clock, Server server);
    ~SocketLocation() override;

    bool isSupported() override { return true; }
    bool isMuted() override { return false; }

private:
    void demandChanged() override;
    void open();
    void close();
    void receive();
    void awaitData();
    void reopenLater();

    Server server_;
    QTcpSocket *socket_ = nullptr;
    NmeaLink link_;
    /// Runs whenever there is a demand: it watches the connection, or waits to make the next one.
    Timer timer_;
    Millis pause_ = shortestPause;
};

} // namespace pelorin
