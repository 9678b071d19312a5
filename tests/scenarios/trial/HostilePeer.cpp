#include "HostilePeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <zlib.h>

namespace pelorin::trial {
namespace {

using Trick = HostilePeer::Trick;

constexpr char headEnd[] = "\r\n\r\n";
constexpr char closing[] = "Connection: close\r\n";
/// What the peer writes at a time when it streams, and zlib's steps.
constexpr qint64 chunk = 64 * 1024;
/// A byte each beat: an answer of a few dozen bytes outlasts the real time for which the driver holds its
/// clock, so that the app's own time-out has to end it.
constexpr std::chrono::milliseconds trickle{40};
/// Marks the text of each value, until the marks become lone surrogates.
constexpr QChar mark(0x0001);
constexpr char escapedMark[] = "\\u0001";

qint64 declaredLength(const QByteArray &head)
{
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray field = line.trimmed();
        if (field.toLower().startsWith("content-length:"))
            return field.mid(int(std::strlen("content-length:"))).trimmed().toLongLong();
    }
    return 0;
}

/// The first whole request in \a buffer, which loses it.
std::optional<QByteArray> takeRequest(QByteArray &buffer)
{
    const qsizetype end = buffer.indexOf(headEnd);
    if (end < 0)
        return {};
    const qsizetype total = end + 4 + declaredLength(buffer.left(end));
    if (buffer.size() < total)
        return {};
    const QByteArray request = buffer.left(total);
    buffer.remove(0, total);
    return request;
}

QByteArray pathOf(const QByteArray &request)
{
    return request.left(request.indexOf("\r\n")).split(' ').value(1);
}

QByteArray withPath(const QByteArray &request, const QByteArray &path)
{
    const qsizetype from = request.indexOf(' ') + 1;
    return request.left(from) + path + request.mid(request.indexOf(' ', from));
}

/// \a answer with a body of \a length: its head says so.
QByteArray headFor(const QByteArray &head, qint64 length)
{
    QByteArrayList lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.toLower().startsWith("content-length:"))
            line = "Content-Length: " + QByteArray::number(length) + '\r';
    }
    return lines.join('\n');
}

QJsonValue marked(const QJsonValue &value)
{
    if (value.isString())
        return value.toString() + mark;
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue &item : value.toArray())
            list.append(marked(item));
        return list;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            *member = marked(*member);
        return object;
    }
    return value;
}

/// Every text in a JSON \a body ends in half of a pair of surrogates; any other body gets one at its end.
QByteArray withLoneSurrogates(const QByteArray &body, const QByteArray &surrogate)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isArray())
        return QJsonDocument(marked(document.array()).toArray())
            .toJson(QJsonDocument::Compact)
            .replace(escapedMark, surrogate);
    if (document.isObject())
        return QJsonDocument(marked(document.object()).toObject())
            .toJson(QJsonDocument::Compact)
            .replace(escapedMark, surrogate);
    return body + surrogate;
}

void answer(QTcpSocket &client, const QByteArray &bytes)
{
    client.write(bytes);
    client.disconnectFromHost();
}

QByteArray plainHead(const QByteArray &status, const QByteArray &fields = {})
{
    return "HTTP/1.1 " + status + "\r\n" + fields + closing + "\r\n";
}

/// Writes \a total bytes of \a unit over and over, no faster than the client reads them.
void stream(QTcpSocket &client, const QByteArray &head, const QByteArray &unit, qint64 total)
{
    const QByteArray piece = unit.repeated(chunk / unit.size());
    auto sent = std::make_shared<qint64>(0);
    const auto more = [&client, piece, sent, total] {
        while (client.state() == QAbstractSocket::ConnectedState && client.bytesToWrite() < 4 * chunk
               && *sent < total) {
            client.write(piece);
            *sent += piece.size();
        }
        if (*sent >= total)
            client.disconnectFromHost();
    };
    client.write(head);
    QObject::connect(&client, &QTcpSocket::bytesWritten, &client, more);
    more();
}

void drip(QTcpSocket &client, const QByteArray &head, const QByteArray &body)
{
    client.write(head);
    auto *timer = new QTimer(&client);
    auto left = std::make_shared<QByteArray>(body);
    QObject::connect(timer, &QTimer::timeout, &client, [&client, timer, left] {
        if (left->isEmpty() || client.state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            client.disconnectFromHost();
            return;
        }
        client.write(left->first(1));
        left->remove(0, 1);
    });
    timer->start(trickle);
}

QByteArray compressedZeros(qint64 size, int windowBits)
{
    z_stream zip{};
    deflateInit2(&zip, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    QByteArray zeros(chunk, '\0');
    QByteArray out;
    QByteArray room(chunk, '\0');
    for (qint64 fed = 0; fed <= size; fed += chunk) {
        const bool last = fed + chunk > size;
        zip.next_in = reinterpret_cast<Bytef *>(zeros.data());
        zip.avail_in = uInt(last ? size - fed : chunk);
        do {
            zip.next_out = reinterpret_cast<Bytef *>(room.data());
            zip.avail_out = uInt(room.size());
            deflate(&zip, last ? Z_FINISH : Z_NO_FLUSH);
            out += room.first(room.size() - zip.avail_out);
        } while (zip.avail_out == 0);
    }
    deflateEnd(&zip);
    return out;
}

} // namespace

HostilePeer::Elsewhere::Elsewhere()
{
    server.listen(QHostAddress("127.0.0.2"));
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                arrived += socket->readAll();
                const QByteArray welcome = R"({"result":"success","status":"success","val":"success"})";
                answer(*socket,
                       plainHead("200 OK", "Content-Length: " + QByteArray::number(welcome.size()) + "\r\n")
                           + welcome);
            });
        }
    });
}

const char *HostilePeer::name(Trick trick)
{
    constexpr const char *names[tricks]{
        "honest",
        "302 away",
        "307 away",
        "307 within",
        "\\ud83d",
        "raw surrogates",
        "declared too long",
        "endless",
        "gzip bombs",
        "deflate bombs",
        "cut",
        "trickled",
    };
    return names[int(trick)];
}

QByteArray HostilePeer::routeOf(const QByteArray &path)
{
    QByteArray route = path.left(path.indexOf('?'));
    route.removeIf([](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return route;
}

HostilePeer::HostilePeer(const QString &standIn, Sizes sizes)
    : standInPort_(QUrl(standIn).port())
    , sizes_(sizes)
{
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
}

HostilePeer::~HostilePeer() = default;

QString HostilePeer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void HostilePeer::accept()
{
    while (QTcpSocket *client = server_.nextPendingConnection()) {
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, buffer] {
            *buffer += client->readAll();
            // One request a connection, as each answer says.
            if (const std::optional<QByteArray> request = takeRequest(*buffer)) {
                client->disconnect(client, &QTcpSocket::readyRead, nullptr, nullptr);
                serve(*client, *request);
            }
        });
    }
}

void HostilePeer::serve(QTcpSocket &client, QByteArray request)
{
    constexpr char within[] = "/moved";
    const QByteArray path = pathOf(request);
    Trick trick = choose ? choose(path) : Trick::Honest;
    if (path.startsWith(within)) {
        // The end of a redirect within this host, which is served as it is.
        request = withPath(request, path.mid(int(std::strlen(within))));
        trick = Trick::Honest;
    }
    ++played[trick];

    const QByteArray away = "http://127.0.0.2:" + QByteArray::number(elsewhere_.server.serverPort()) + path;
    const QByteArray empty = "Content-Length: 0\r\n";
    switch (trick) {
    case Trick::RedirectAway:
        return answer(client, plainHead("302 Found", "Location: " + away + "\r\n" + empty));
    case Trick::RedirectAwayKeepingTheMethod:
        return answer(client, plainHead("307 Temporary Redirect", "Location: " + away + "\r\n" + empty));
    case Trick::RedirectWithin:
        return answer(client, plainHead("307 Temporary Redirect",
                                        "Location: " + QByteArray(within) + path + "\r\n" + empty));
    case Trick::DeclaredTooLong:
        return stream(client,
                      plainHead("200 OK", "Content-Length: " + QByteArray::number(sizes_.endless) + "\r\n"),
                      "{}", sizes_.endless);
    case Trick::Endless:
        return stream(client, plainHead("200 OK"), "[0,", sizes_.endless);
    case Trick::GzipBomb:
    case Trick::DeflateBomb: {
        const bool gzip = trick == Trick::GzipBomb;
        const QByteArray &body = bomb(gzip ? 15 + 16 : 15);
        const QByteArray fields = QByteArray("Content-Encoding: ") + (gzip ? "gzip" : "deflate") + "\r\n"
                                  + "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return answer(client, plainHead("200 OK", fields) + body);
    }
    default:
        return forward(client, request, trick);
    }
}

void HostilePeer::forward(QTcpSocket &client, const QByteArray &request, Trick trick)
{
    auto *upstream = new QTcpSocket(&client);
    auto answered = std::make_shared<QByteArray>();
    QObject::connect(upstream, &QTcpSocket::connected, upstream,
                     [upstream, request] { upstream->write(request); });
    QObject::connect(upstream, &QTcpSocket::readyRead, upstream,
                     [upstream, answered] { *answered += upstream->readAll(); });
    // The client may go first, and takes the upstream with it.
    const QPointer<QTcpSocket> waiting(&client);
    QObject::connect(upstream, &QTcpSocket::disconnected, upstream,
                     [this, waiting, upstream, answered, trick] {
                         if (upstream->isOpen())
                             *answered += upstream->readAll();
                         upstream->deleteLater();
                         if (waiting)
                             spoil(*waiting, *answered, trick);
                     });
    upstream->connectToHost(QHostAddress::LocalHost, standInPort_);
}

void HostilePeer::spoil(QTcpSocket &client, const QByteArray &answered, Trick trick)
{
    const qsizetype split = answered.indexOf(headEnd);
    if (split < 0)
        return answer(client, answered);
    const QByteArray head = answered.left(split + 2);
    const QByteArray body = answered.mid(split + 4);
    const auto send = [&](const QByteArray &spoilt) {
        answer(client, headFor(head, spoilt.size()) + "\r\n" + spoilt);
    };
    switch (trick) {
    case Trick::EscapedLoneSurrogates:
        return send(withLoneSurrogates(body, "\\ud83d"));
    case Trick::RawLoneSurrogates:
        return send(withLoneSurrogates(body, "\xed\xa0\xbd"));
    case Trick::Cut:
        return answer(client, head + "\r\n" + body.first(body.size() / 2));
    case Trick::Trickle:
        return drip(client, head + "\r\n", body);
    default:
        return answer(client, answered);
    }
}

const QByteArray &HostilePeer::bomb(int windowBits)
{
    if (!bombs_.contains(windowBits))
        bombs_.insert(windowBits, compressedZeros(sizes_.bomb, windowBits));
    return bombs_[windowBits];
}

} // namespace pelorin::trial
