#pragma once

#include "service/Message.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>

namespace pelorin::standin {

/// The way back to a client, which may be used late, badly or never.
class Line
{
public:
    explicit Line(QTcpSocket *socket);

    /// The client still waits.
    bool isOpen() const;
    void send(const Answer &answer) const;
    /// Announces the whole answer, sends half of its body and hangs up.
    void sendCut(const Answer &answer) const;
    void hangUp() const;

private:
    QPointer<QTcpSocket> socket_;
};

/// Takes HTTP requests on the loopback interface and hands them on, decoded.
class Listener : private QAbstractHttpServer
{
public:
    using Receiver = std::function<void(Request request, const Line &line)>;

    /// Any free port for 0. Throws std::runtime_error when the port cannot be had.
    Listener(quint16 port, Receiver receiver);

    QString address() const { return address_; }

private:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

    Receiver receiver_;
    QString address_;
};

} // namespace pelorin::standin
