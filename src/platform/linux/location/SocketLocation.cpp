#include "platform/linux/location/SocketLocation.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace pelorin {

SocketLocation::SocketLocation(Clock &clock, Server server)
    : clock_(clock)
    , server_(std::move(server))
    , timer_(clock)
    , quiet_(clock)
{}

SocketLocation::~SocketLocation()
{
    close();
}

void SocketLocation::demandChanged()
{
    if (!demand()) {
        close();
        pause_ = shortestPause;
    } else if (!timer_.isActive()) {
        open();
    }
}

void SocketLocation::open()
{
    reading_.emplace();
    socket_ = new QTcpSocket;
    socket_->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] { socket_->write(server_.greeting); });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { receive(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this] { reopenLater(); });
    awaitData();
    socket_->connectToHost(server_.host, server_.port);
}

void SocketLocation::close()
{
    timer_.stop();
    quiet_.stop();
    if (QTcpSocket *socket = std::exchange(socket_, nullptr)) {
        // This may be running inside one of the socket's signals.
        socket->disconnect(socket);
        socket->abort();
        socket->deleteLater();
    }
}

void SocketLocation::receive()
{
    awaitData();
    const Millis now = clock_.sinceLaunch();
    lastHeard_ = now;
    // What is sent at once is sent whole, as far as the stream does not show that more of it is to come.
    take(reading_->feed(socket_->readAll(), now));
    awaitMoments();
}

/// A moment still held is given a short wait after it began however busy the link is, and after a quiet,
/// so is the line left unfinished.
void SocketLocation::awaitMoments()
{
    if (!socket_)
        return;
    const Millis quiet = lastHeard_ + longestQuiet;
    const Millis due = std::min(quiet, reading_->nextDue().value_or(quiet));
    quiet_.start(std::max(due - clock_.sinceLaunch(), 0ms), [this] {
        const Millis now = clock_.sinceLaunch();
        const bool isQuiet = now >= lastHeard_ + longestQuiet;
        take(isQuiet ? reading_->finish() : reading_->settle(now));
        if (!isQuiet)
            awaitMoments();
    });
}

void SocketLocation::take(const QList<NmeaReading::Fix> &fixes)
{
    const Millis now = clock_.sinceLaunch();
    for (const NmeaReading::Fix &fix : fixes) {
        pause_ = shortestPause;
        deliverWhereDue(fix.update, now);
    }
}

void SocketLocation::awaitData()
{
    timer_.start(longestSilence, [this] { reopenLater(); });
}

void SocketLocation::reopenLater()
{
    close();
    timer_.start(pause_, [this] { open(); });
    pause_ = std::min(2 * pause_, longestPause);
}

} // namespace pelorin
