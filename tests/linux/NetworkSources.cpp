/*
 * Takes the chunks of a recording through the NMEA reading, over a loopback TCP link or through a
 * replay file, and gives back the location updates with the times at which they were heard. The
 * first way calls the reading directly, with the chunks' own times as its clock. The other two
 * make a service from a LocationSource and step a virtual clock, whose time since launch stamps
 * the updates in the callback.
 */
#include "drive/device/VirtualClock.h"
#include "linux/Network.h"
#include "platform/linux/location/LocationSource.h"
#include "platform/linux/location/NmeaReading.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace pelorin::network {
namespace {

/// The app's end of a loopback connection, which lives in this process: whether it has read all that
/// was sent, so that the clock moves on only once the app has heard what came at that moment.
class AppEnd
{
public:
    /// Of the connection whose other end is \a served.
    explicit AppEnd(const QTcpSocket &served)
    {
        const QStringList handles =
            QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &handle : handles) {
            const int fd = handle.toInt();
            // Both ends are open in this process, so both ports must match, crosswise: where the
            // served socket goes from 5000 to 40000, the app's goes from 40000 to 5000. A handle
            // that is no IPv4 socket gives port 0.
            if (portOf(fd, getsockname) == served.peerPort() && portOf(fd, getpeername) == served.localPort())
                fd_ = fd;
        }
    }

    bool isFound() const { return fd_ >= 0; }

    bool hasRead(quint64 sent) const
    {
        tcp_info info = {};
        socklen_t size = sizeof info;
        int unread = 0;
        // An empty queue alone would also hold before the bytes arrive, so the kernel's count of
        // bytes received must equal all that was sent as well.
        return getsockopt(fd_, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && ioctl(fd_, FIONREAD, &unread) == 0
               && info.tcpi_bytes_received == sent && unread == 0;
    }

private:
    static quint16 portOf(int fd, int (*name)(int, sockaddr *, socklen_t *))
    {
        sockaddr_in address = {};
        socklen_t size = sizeof address;
        if (name(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0 || address.sin_family != AF_INET)
            return 0;
        return ntohs(address.sin_port);
    }

    int fd_ = -1;
};

void pass(drive::VirtualClock &clock, Millis until)
{
    while (clock.step(until)) {
    }
}

QList<Delivery> throughTheReading(const QList<Chunk> &chunks)
{
    NmeaReading reading;
    QList<Delivery> deliveries;
    const auto take = [&](const QList<NmeaReading::Fix> &fixes, Millis now) {
        for (const NmeaReading::Fix &fix : fixes)
            deliveries.append({plausible(fix.update), now});
    };
    for (const Chunk &chunk : chunks) {
        // Deadlines up to and including the chunk's time are settled before it is fed, each
        // stamped with its own time: with chunks at 100 and 1100 ms and a deadline at 600 ms, the
        // fixes count as heard at 600.
        while (const std::optional<Millis> due = reading.nextDue()) {
            if (*due > chunk.at)
                break;
            take(reading.settle(*due), *due);
        }
        take(reading.feed(chunk.bytes, chunk.at), chunk.at);
    }
    take(reading.finish(), chunks.isEmpty() ? 0ms : chunks.last().at);
    return deliveries;
}

QList<Delivery> overALink(const QList<Chunk> &chunks)
{
    drive::VirtualClock clock{QDateTime::fromSecsSinceEpoch(0), 1};
    QList<Delivery> deliveries;
    QTcpServer plotter;
    if (!plotter.listen(QHostAddress::LocalHost)) {
        ADD_FAILURE() << "cannot listen on loopback";
        return {};
    }
    const auto service = LocationSource::parse(QString("nmea:127.0.0.1:%1").arg(plotter.serverPort()))
                             .value()
                             .makeService(clock);
    // Declared after the clock and the list that the callback refers to, so that it is destroyed
    // before them.
    const auto reader = service->read(0ms, [&](const LocationUpdate &update) {
        deliveries.append({update, clock.sinceLaunch()});
    });
    if (!eventually([&] { return plotter.hasPendingConnections(); })) {
        ADD_FAILURE() << "the app never connected";
        return {};
    }
    QTcpSocket &link = *plotter.nextPendingConnection();
    const AppEnd app(link);
    if (!app.isFound()) {
        ADD_FAILURE() << "the app's end of the link is not in this process";
        return {};
    }
    quint64 sent = 0;
    for (const Chunk &chunk : chunks) {
        // The clock reaches the chunk's time before the write and then stands still while the app
        // reads, so what is delivered meanwhile is stamped with that time. The count of bytes sent
        // runs over the whole connection, as the kernel's does.
        pass(clock, chunk.at);
        link.write(chunk.bytes);
        sent += chunk.bytes.size();
        // In real time, since the virtual clock does not move in this loop.
        const QDeadlineTimer deadline(60s);
        while (!app.hasRead(sent)) {
            if (deadline.hasExpired()) {
                ADD_FAILURE() << "the app has not read what was written at " << chunk.at.count() << " ms";
                return deliveries;
            }
            link.flush();
            QCoreApplication::processEvents();
        }
    }
    // Updates that still wait for a deadline after the last chunk come in this time.
    pass(clock, clock.sinceLaunch() + 10s);
    return deliveries;
}

QList<Delivery> inAReplay(const QList<Chunk> &chunks)
{
    QTemporaryFile file;
    if (!file.open()) {
        ADD_FAILURE() << "cannot write the replay";
        return {};
    }
    for (const Chunk &chunk : chunks)
        file.write(chunk.bytes);
    // The service opens the file by its name, so bytes left in this object's buffer would be
    // lacking there.
    file.flush();
    drive::VirtualClock clock{QDateTime::fromSecsSinceEpoch(0), 1};
    QList<Delivery> deliveries;
    const auto service = LocationSource::parse("replay:" + file.fileName()).value().makeService(clock);
    const auto reader = service->read(0ms, [&](const LocationUpdate &update) {
        deliveries.append({update, clock.sinceLaunch()});
    });
    // The chunks' times are not in the file, so the clock gets ample room: a last chunk at 30 s
    // gives 2 min.
    pass(clock, (chunks.isEmpty() ? 0ms : chunks.last().at) * 2 + 1min);
    return deliveries;
}

} // namespace

QList<Delivery> deliver(const QList<Chunk> &chunks, Source source)
{
    switch (source) {
    case Source::Reading:
        return throughTheReading(chunks);
    case Source::Link:
        return overALink(chunks);
    case Source::Replay:
        return inAReplay(chunks);
    }
    return {};
}

} // namespace pelorin::network
