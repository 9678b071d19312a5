#pragma once

#include "service/Backend.h"
#include "service/Listener.h"

#include <limits>

namespace pelorin::standin {

/// A stand-in for the web service, on loopback and on the caller's thread.
///
/// It is a strict peer, written from the wire formats alone: a malformed request is answered with
/// status 400 and noted in refusals(). On request, any route misbehaves.
class Service
{
public:
    static constexpr int always = std::numeric_limits<int>::max();

    /// Any free port for 0. Throws std::runtime_error when the port cannot be had.
    explicit Service(quint16 port = 0);

    /// "http://127.0.0.1:PORT"
    QString address() const { return listener_.address(); }
    /// With the placeholders TILES_Z, TILES_X and TILES_Y.
    QString tileTemplate(int tileSize = 256) const;
    /// The content of a settings file that ties the app to this service, its tiles and its OAuth provider.
    QJsonObject settings() const;

    /// All that arrived, oldest first, however it was answered.
    const QList<Request> &requests() const { return log_; }
    QList<Request> requests(Route route) const;
    qsizetype count(Route route) const { return requests(route).size(); }
    /// An empty request when there was none.
    Request last(Route route) const;
    void clearRequests() { log_.clear(); }
    /// A line for each request that a correct client would not have sent.
    const QStringList &refusals() const { return refusals_; }

    // Each of these rules the next \a times requests of a route, in place of any earlier rule.
    void fail(Route route, int status = 500, int times = always);
    void answer(Route route, const QByteArray &body, int times = always);
    /// A request for which \a script gives nothing is served as usual.
    void answerBy(Route route, std::function<std::optional<Answer>(const Request &)> script,
                  int times = always);
    /// Hangs up without a word. Qt's client repeats such a GET by itself, and each try counts.
    void drop(Route route, int times = always);
    /// Serves the request, but hangs up half way through the body.
    void cut(Route route, int times = always);
    /// Holds the request until release().
    void stall(Route route, int times = always);
    void restore(Route route) { rules_.remove(route); }

    /// The held requests whose clients still wait, oldest first.
    QList<Request> stalled(Route route) const;
    /// Serves the oldest \a count of them. The route goes on stalling until it is restored.
    void release(Route route, int count = always);

    /// While offline, every connection is dropped and nothing is logged.
    void setOffline(bool offline) { offline_ = offline; }
    void expireSessions() { backend.sessions.clear(); }

    /// What the service knows. Edit it freely.
    Backend backend;

private:
    using Conduct = std::function<void(const Request &, const Line &)>;
    struct Rule {
        Conduct conduct;
        int times = 0;
    };
    struct Held {
        Request request;
        Line line;
    };

    void receive(Request request, const Line &line);
    Answer serve(const Request &request);

    QList<Request> log_;
    QStringList refusals_;
    QMap<Route, Rule> rules_;
    QList<Held> held_;
    bool offline_ = false;
    Listener listener_;
};

} // namespace pelorin::standin
