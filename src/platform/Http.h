#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace pelorin {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;
using FormFields = QList<std::pair<QString, QString>>;

/// "a=1&b=2", for a query or a form body, with every name and value percent-encoded.
QByteArray encodeForm(const FormFields &fields);
/// One value, percent-encoded to stand in a path or a query.
QString encodeComponent(const QString &value);
/// Only such addresses are loaded, or handed to the browser.
bool isWebAddress(const QUrl &url);

struct HttpRequest {
    /// Already encoded.
    QString address;
    /// Sent in this order.
    HttpHeaders headers;
    /// With a body the request is a POST, and is never sent a second time; without, a GET.
    std::optional<QByteArray> body;
    /// The content type of a body, unless \a headers name one.
    QByteArray contentType = "application/x-www-form-urlencoded";
    /// Whether cookies are sent and kept; without a value, as the client's default says.
    std::optional<bool> cookies;
    /// The most bytes that its answer may hold, below the client's own limit; without a value, that limit.
    std::optional<qint64> answerLimit;
};

struct HttpHandlers {
    std::function<void(const QByteArray &body)> complete;
    /// No answer, a late or oversized one, an error status, or a redirect that is not followed: to another
    /// origin, or of a request with a body. \a status is 0 unless one arrived.
    std::function<void(int status)> failed;
    /// Comes before either of those if an answer arrived, whatever its status.
    std::function<void(const HttpHeaders &headers)> headers;
};

/// Sends requests. Each ends in either `complete` or `failed`, never before send() has returned.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    /// Counted from the last sign of progress, so a slow link is not taken for a dead one.
    static constexpr Millis timeOut = 30s;
    /// An answer that is not whole by then is given up, however steadily its bytes trickle in.
    static constexpr Millis answerDeadline = 2min;
    static constexpr qint64 answerLimit = 8 * 1024 * 1024;

    explicit HttpClient(Clock &clock);
    ~HttpClient() override;

    void setCookiesByDefault(bool enabled) { cookiesByDefault_ = enabled; }
    void clearCookies();

    /// Starts a one-off request, which is dropped if \a owner dies first.
    /// Returns false, and calls no handler, when the address is not a web address.
    bool send(const HttpRequest &request, QObject *owner, HttpHandlers handlers);

    /// The serial numbers of the requests that are under way, oldest first.
    const QList<quint64> &inFlight() const { return inFlight_; }

private:
    class Transfer;
    QNetworkAccessManager &manager();
    QNetworkReply *start(const HttpRequest &request, const QUrl &url);

    Clock &clock_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    bool cookiesByDefault_ = true;
    QList<quint64> inFlight_;
    quint64 sent_ = 0;
};

/// Serves one family of requests, of which only the newest counts: a load drops the one before it.
class HttpLoader
{
public:
    explicit HttpLoader(HttpClient &client);

    bool load(const HttpRequest &request, HttpHandlers handlers);
    /// Drops the running request; none of its handlers runs.
    void close() { owner_.reset(); }

private:
    HttpClient &client_;
    std::unique_ptr<QObject> owner_;
};

} // namespace pelorin
