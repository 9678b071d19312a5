/*
 * Demand opens a socket whose bytes go to the link, and each fix that comes out of it is delivered
 * to the readers that are due. One timer serves in turn as the limit on silence and as the wait
 * before the next attempt, so a running timer means that a connection or a retry is already under
 * way.
 */
#include "platform/linux/location/SocketLocation.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace pelorin {

SocketLocation::SocketLocation(Clock &clock, Server server)
    : server_(std::move(server))
    , link_(clock,
            [this](const NmeaReading::Fix &fix, Millis now) {
                pause_ = shortestPause;
                deliverWhereDue(fix.update, now);
            })
    , timer_(clock)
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
    link_.restart();
    socket_ = new QTcpSocket;
    socket_->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] { socket_->write(server_.greeting); });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { receive(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this] { reopenLater(); });
    // The watch starts before the connection is made, so an attempt that never completes is given
    // up as well.
    awaitData();
    socket_->connectToHost(server_.host, server_.port);
}

void SocketLocation::close()
{
    timer_.stop();
    link_.stop();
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
    link_.receive(socket_->readAll());
}

void SocketLocation::awaitData()
{
    timer_.start(longestSilence, [this] { reopenLater(); });
}

// Without a fix the waits are 1, 2, 4, 8 and 16 s, then 16 s each time. Incoming bytes alone do
// not shorten them.
void SocketLocation::reopenLater()
{
    close();
    timer_.start(pause_, [this] { open(); });
    pause_ = std::min(2 * pause_, longestPause);
}

} // namespace pelorin
