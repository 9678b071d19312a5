#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace pelorin {
namespace {

/// Routers at sea forget idle connections without a word, and a POST gets no second chance.
constexpr int idleConnectionSeconds = 5;
/// What Qt may hold of an answer that the app has not read yet.
constexpr qint64 readAhead = 64 * 1024;
/// A service that moves a resource moves it once; a longer chain is a loop.
constexpr int redirectsAllowed = 3;

int portOf(const QUrl &url)
{
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

/// Scheme, host and port alike: what one origin may read, another may not.
bool isSameOrigin(const QUrl &one, const QUrl &other)
{
    return one.scheme() == other.scheme() && one.host() == other.host() && portOf(one) == portOf(other);
}

/// A body that cannot be rewound. Qt would otherwise send a POST again, unasked, when the server
/// closes the connection without answering.
class OneWayBody : public QIODevice
{
public:
    explicit OneWayBody(QByteArray bytes)
        : unread_(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return unread_.size(); }

protected:
    qint64 readData(char *data, qint64 limit) override
    {
        const qint64 count = std::min<qint64>(limit, unread_.size());
        std::copy_n(unread_.cbegin(), count, data);
        unread_.remove(0, count);
        return count > 0 ? count : -1;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray unread_;
};

} // namespace

QByteArray encodeForm(const FormFields &fields)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

QString encodeComponent(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

/// One request under way. It is a child of the request's owner, and aborts the request as it dies.
class HttpClient::Transfer : public QObject
{
public:
    Transfer(HttpClient &client, const HttpRequest &request, const QUrl &url, QObject *owner,
             HttpHandlers handlers)
        : QObject(owner)
        , client_(&client)
        , request_(request)
        , limit_(std::min(request.answerLimit.value_or(answerLimit), answerLimit))
        , handlers_(std::move(handlers))
        , serial_(++client.sent_)
        , watchdog_(client.clock_)
        , deadline_(client.clock_)
    {
        client.inFlight_.append(serial_);
        attach(client.start(request, url));
        deadline_.start(answerDeadline, [this] { end(false); });
    }

    ~Transfer() override
    {
        if (client_)
            client_->inFlight_.removeOne(serial_);
        if (reply_) {
            reply_->disconnect(this);
            // One that has failed already, as Qt fails a compression bomb, is ending by itself.
            if (reply_->error() == QNetworkReply::NoError)
                reply_->abort();
            reply_->deleteLater();
        }
    }

private:
    void attach(QNetworkReply *reply)
    {
        reply_ = reply;
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish);
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::receive);
        connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::announce);
        // Qt reads no further ahead than this, so that an answer costs little more than its limit.
        reply->setReadBufferSize(readAhead);
        feedWatchdog();
    }

    void feedWatchdog()
    {
        watchdog_.start(timeOut, [this] { end(false); });
    }

    /// An answer that says that it is past the limit is refused before its body is read.
    void announce()
    {
        if (reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong() > limit_)
            end(false);
    }

    /// Counts what Qt hands on, which is decoded when the answer came compressed.
    void receive()
    {
        body_ += reply_->read(limit_ + 1 - body_.size());
        feedWatchdog();
        if (body_.size() > limit_)
            end(false);
    }

    /// A request carries the session's cookie, the app's headers and its body, which are meant for the
    /// origin that it was sent to. A body is sent once, so a request with one follows no redirect. Each
    /// one followed is a request of our own, sent once its redirect has been read whole: Qt, left to follow
    /// them itself, sent more than were allowed, and ended a loop with a status that no answer had.
    bool follow()
    {
        const QVariant location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute);
        const QUrl from = reply_->url();
        const QUrl target = from.resolved(location.toUrl());
        if (!QList{301, 302, 303, 307, 308}.contains(status()) || !location.isValid() || !target.isValid()
            || reply_->operation() != QNetworkAccessManager::GetOperation || ++redirects_ > redirectsAllowed
            || !isSameOrigin(from, target))
            return false;
        QNetworkReply *followed = std::exchange(reply_, nullptr);
        followed->disconnect(this);
        followed->deleteLater();
        body_.clear();
        attach(client_->start(request_, target));
        return true;
    }

    void finish()
    {
        if (reply_->error() == QNetworkReply::NoError && follow())
            return;
        // Only a 2xx status answers for the resource itself; a redirect that ends here was not followed.
        const bool isAnswer = status() / 100 == 2;
        end(reply_->error() == QNetworkReply::NoError && isAnswer);
    }

    int status() const
    {
        return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }

    void end(bool succeeded)
    {
        const HttpHandlers handlers = std::move(handlers_);
        const QByteArray body = std::move(body_);
        const int code = status();
        const HttpHeaders headers = code != 0 ? reply_->rawHeaderPairs() : HttpHeaders();
        // Gone before the handler runs, which is then free to destroy the owner.
        delete this;
        if (code != 0 && handlers.headers)
            handlers.headers(headers);
        if (succeeded && handlers.complete)
            handlers.complete(body);
        else if (!succeeded && handlers.failed)
            handlers.failed(code);
    }

    QPointer<HttpClient> client_;
    const HttpRequest request_;
    QPointer<QNetworkReply> reply_;
    const qint64 limit_;
    HttpHandlers handlers_;
    quint64 serial_;
    Timer watchdog_;
    Timer deadline_;
    QByteArray body_;
    int redirects_ = 0;
};

HttpClient::HttpClient(Clock &clock)
    : clock_(clock)
{}

HttpClient::~HttpClient() = default;

QNetworkAccessManager &HttpClient::manager()
{
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    return *manager_;
}

void HttpClient::clearCookies()
{
    manager().setCookieJar(new QNetworkCookieJar);
}

bool HttpClient::send(const HttpRequest &request, QObject *owner, HttpHandlers handlers)
{
    const QUrl url(request.address);
    if (!isWebAddress(url))
        return false;
    new Transfer(*this, request, url, owner, std::move(handlers));
    return true;
}

QNetworkReply *HttpClient::start(const HttpRequest &request, const QUrl &url)
{
    QNetworkRequest wire(url);
    for (const auto &[name, value] : request.headers)
        wire.setRawHeader(name, value);

    const auto cookies =
        request.cookies.value_or(cookiesByDefault_) ? QNetworkRequest::Automatic : QNetworkRequest::Manual;
    wire.setAttribute(QNetworkRequest::CookieLoadControlAttribute, cookies);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, cookies);
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    wire.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, idleConnectionSeconds);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!request.body)
        return manager().get(wire);

    if (!wire.hasRawHeader("Content-Type"))
        wire.setRawHeader("Content-Type", request.contentType);
    wire.setHeader(QNetworkRequest::ContentLengthHeader, request.body->size());
    wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *body = new OneWayBody(*request.body);
    QNetworkReply *reply = manager().post(wire, body);
    body->setParent(reply);
    return reply;
}

HttpLoader::HttpLoader(HttpClient &client)
    : client_(client)
{}

bool HttpLoader::load(const HttpRequest &request, HttpHandlers handlers)
{
    owner_ = std::make_unique<QObject>();
    return client_.send(request, owner_.get(), std::move(handlers));
}

} // namespace pelorin
