#pragma once

#include <QMap>
#include <QTcpServer>

#include <functional>

namespace pelorin::trial {

/// A web host in front of the stand-in that spoils its answers as no honest server would: it sends the
/// client to another host, breaks the text, sends far too much, compressed or not, hangs up half way,
/// or lets an answer trickle in a byte at a time. Raw sockets, so that every byte is its own.
class HostilePeer
{
public:
    enum class Trick {
        Honest,
        RedirectAway,
        RedirectAwayKeepingTheMethod,
        RedirectWithin,
        EscapedLoneSurrogates,
        RawLoneSurrogates,
        DeclaredTooLong,
        Endless,
        GzipBomb,
        DeflateBomb,
        Cut,
        Trickle,
    };
    static constexpr int tricks = int(Trick::Trickle) + 1;
    /// For the record of a run.
    static const char *name(Trick trick);

    struct Sizes {
        /// How much an answer that never ends sends, at most.
        qint64 endless;
        /// How much a compressed answer decodes to.
        qint64 bomb;
    };

    /// \a standIn is the address of the stand-in, "http://127.0.0.1:PORT".
    HostilePeer(const QString &standIn, Sizes sizes);
    ~HostilePeer();

    /// "http://127.0.0.1:PORT"
    QString address() const;
    /// All that reached the other host, to which the redirects lead.
    const QByteArray &arrivedElsewhere() const { return elsewhere_.arrived; }

    /// Picks the trick for each request, given its path; honest when empty.
    std::function<Trick(const QByteArray &path)> choose;
    /// The part of a path that names its route, without the values that change from request to request.
    static QByteArray routeOf(const QByteArray &path);
    /// How often each trick was played.
    QMap<Trick, int> played;

private:
    struct Elsewhere {
        Elsewhere();
        QTcpServer server;
        QByteArray arrived;
    };

    void accept();
    void serve(QTcpSocket &client, QByteArray request);
    void forward(QTcpSocket &client, const QByteArray &request, Trick trick);
    void spoil(QTcpSocket &client, const QByteArray &answer, Trick trick);
    const QByteArray &bomb(int windowBits);

    quint16 standInPort_;
    Sizes sizes_;
    QTcpServer server_;
    Elsewhere elsewhere_;
    QMap<int, QByteArray> bombs_;
};

} // namespace pelorin::trial
