#include "service/routes/Routes.h"

#include "service/routes/Checks.h"

#include <QRegularExpression>
#include <QUrl>

namespace pelorin::standin {
namespace {

struct Entry {
    Route route;
    const char *method;
    const char *path;
    Handler *serve;
};

constexpr Entry entries[] = {
    {Route::Root, "GET|HEAD", "/", serveRoot},
    {Route::Configuration, "GET", "/mob/checkversion", serveConfiguration},
    {Route::Tile, "GET", R"(/tiles/(?:256|512)/(-?\d+)/(-?\d+)/(-?\d+)\.png)", serveTile},
};

} // namespace

void identify(Request &request)
{
    for (const Entry &entry : entries) {
        const QRegularExpression path(QRegularExpression::anchoredPattern(QString::fromLatin1(entry.path)));
        if (const QRegularExpressionMatch match = path.match(request.path); match.hasMatch()) {
            request.route = entry.route;
            for (const QString &argument : match.capturedTexts().mid(1))
                request.arguments.append(QUrl::fromPercentEncoding(argument.toLatin1()));
            return;
        }
    }
}

Answer dispatch(const Request &request, Backend &backend)
{
    const auto *entry = std::ranges::find(entries, request.route, &Entry::route);
    require(entry != std::end(entries), "no such path");
    require(matches(request.method, entry->method), "wrong method");
    return entry->serve(request, backend);
}

} // namespace pelorin::standin
