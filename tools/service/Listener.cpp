#include "service/Listener.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QMetaEnum>

namespace pelorin::standin {
namespace {

QByteArray headOf(const Answer &answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " -\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto &[name, value] : answer.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    // One request a connection: a dropped line then hits exactly the request that it was meant for.
    return head + "Connection: close\r\n\r\n";
}

Request decode(const QHttpServerRequest &received)
{
    const char *method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(received.method()));
    Request request{
        .method = QString::fromLatin1(method).toUpper(),
        .path = received.url().path(QUrl::FullyEncoded),
        .query = Fields::decode(received.url().query(QUrl::FullyEncoded).toLatin1()),
        .body = received.body(),
    };
    for (const auto &[name, value] : received.headers())
        request.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));

    const QString type = request.header("Content-Type");
    if (type.startsWith("application/x-www-form-urlencoded"))
        request.form = Fields::decode(request.body);
    else if (const QJsonArray list = QJsonDocument::fromJson(request.body).array();
             type == "application/json" && list.size() == 1)
        request.json = list.first().toObject();
    return request;
}

} // namespace

Line::Line(QTcpSocket *socket)
    : socket_(socket)
{}

bool Line::isOpen() const
{
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void Line::send(const Answer &answer) const
{
    if (isOpen())
        socket_->write(headOf(answer) + answer.body);
    hangUp();
}

void Line::sendCut(const Answer &answer) const
{
    if (isOpen())
        socket_->write(headOf(answer) + answer.body.first(answer.body.size() / 2));
    hangUp();
}

void Line::hangUp() const
{
    // Queued, because the server may still be reading from this socket.
    if (isOpen())
        QMetaObject::invokeMethod(socket_, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
}

Listener::Listener(quint16 port, Receiver receiver)
    : receiver_(std::move(receiver))
{
    const quint16 bound = listen(QHostAddress::LocalHost, port);
    if (bound == 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    address_ = QStringLiteral("http://127.0.0.1:%1").arg(bound);
}

bool Listener::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    receiver_(decode(request), Line(socket));
    return true;
}

} // namespace pelorin::standin
