#include "service/Service.h"

#include "service/routes/Checks.h"
#include "service/routes/Routes.h"

namespace pelorin::standin {

Service::Service(quint16 port)
    : listener_(port, std::bind_front(&Service::receive, this))
{
    backend.configuration = defaultConfiguration(address());
}

QString Service::tileTemplate(int tileSize) const
{
    return address() + "/tiles/" + QString::number(tileSize) + "/TILES_Z/TILES_X/TILES_Y.png";
}

QJsonObject Service::settings() const
{
    return {
        {"webHost", address()},
        {"referenceHost", address()},
        {"defaultTileUrl", tileTemplate()},
        {"googleClientId", backend.provider.clientId},
        {"googleClientSecret", backend.provider.clientSecret},
        {"googleServerClientId", backend.provider.serverClientId},
        {"googleAuthorizationUrl", address() + "/oauth/authorize"},
        {"googleTokenUrl", address() + "/oauth/token"},
    };
}

QList<Request> Service::requests(Route route) const
{
    QList<Request> found = log_;
    found.removeIf([route](const Request &request) { return request.route != route; });
    return found;
}

Request Service::last(Route route) const
{
    const QList<Request> found = requests(route);
    return found.value(found.size() - 1);
}

void Service::fail(Route route, int status, int times)
{
    const auto script = [status](const Request &) { return Answer{"<h1>Error</h1>", status}; };
    answerBy(route, script, times);
}

void Service::answer(Route route, const QByteArray &body, int times)
{
    const auto script = [body](const Request &) { return Answer{body}; };
    answerBy(route, script, times);
}

void Service::answerBy(Route route, std::function<std::optional<Answer>(const Request &)> script, int times)
{
    const auto conduct = [this, script = std::move(script)](const Request &request, const Line &line) {
        const std::optional<Answer> scripted = script(request);
        line.send(scripted ? *scripted : serve(request));
    };
    rules_[route] = {conduct, times};
}

void Service::drop(Route route, int times)
{
    rules_[route] = {[](const Request &, const Line &line) { line.hangUp(); }, times};
}

void Service::cut(Route route, int times)
{
    rules_[route] = {[this](const Request &request, const Line &line) { line.sendCut(serve(request)); },
                     times};
}

void Service::stall(Route route, int times)
{
    rules_[route] = {[this](const Request &request, const Line &line) {
                         held_.append({request, line});
                     },
                     times};
}

QList<Request> Service::stalled(Route route) const
{
    QList<Request> waiting;
    for (const auto &[request, line] : held_) {
        if (request.route == route && line.isOpen())
            waiting.append(request);
    }
    return waiting;
}

void Service::release(Route route, int count)
{
    for (const Held &held : std::exchange(held_, {})) {
        if (!held.line.isOpen())
            continue;
        if (held.request.route == route && count-- > 0)
            held.line.send(serve(held.request));
        else
            held_.append(held);
    }
}

void Service::receive(Request request, const Line &line)
{
    if (offline_)
        return line.hangUp();
    identify(request);
    log_.append(request);

    Rule &rule = rules_[request.route];
    if (rule.times <= 0)
        return line.send(serve(request));
    --rule.times;
    const Conduct conduct = rule.conduct; // A script may replace its own rule.
    conduct(request, line);
}

Answer Service::serve(const Request &request)
{
    try {
        return dispatch(request, backend);
    } catch (const Malformed &malformed) {
        refusals_.append(request.method + ' ' + request.path + ": " + malformed.why);
        backend.announce("Refused " + refusals_.last());
        return {malformed.why.toUtf8(), 400, "text/plain; charset=utf-8"};
    }
}

} // namespace pelorin::standin
