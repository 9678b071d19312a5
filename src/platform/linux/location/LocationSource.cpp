/*
 * Turns the text that names a location source into a kind, a place and a port with parse(), tells
 * through fault() whether a replay file is usable, and builds the matching service in
 * makeService().
 */
#include "platform/linux/location/LocationSource.h"

#include "platform/linux/location/GeoClueLocation.h"
#include "platform/linux/location/ReplayLocation.h"
#include "platform/linux/location/SocketLocation.h"

#include <QFileInfo>
#include <QUrl>

namespace pelorin {
namespace {

constexpr QLatin1String localGpsd("localhost:2947");
constexpr auto gpsdGreeting = "?WATCH={\"enable\":true,\"nmea\":true}\n";

std::optional<LocationSource> server(LocationSource::Kind kind, const QString &hostAndPort)
{
    QUrl url;
    // Read as the authority of a URL: box:4000 gives the host box and port 4000, while box alone
    // has port -1 and is refused.
    url.setAuthority(hostAndPort, QUrl::StrictMode);
    if (url.host().isEmpty() || url.port() < 1)
        return std::nullopt;
    return LocationSource{kind, url.host(), quint16(url.port())};
}

} // namespace

std::optional<LocationSource> LocationSource::parse(const QString &text)
{
    // Split at the first colon only, so nmea:box:4000 gives nmea and box:4000.
    const QString name = text.section(u':', 0, 0);
    const QString rest = text.section(u':', 1);
    if (text == "geoclue")
        return LocationSource{Kind::GeoClue};
    // Plain gpsd means the local server, but gpsd: with nothing after it has no host and is
    // refused.
    if (name == "gpsd")
        return server(Kind::Gpsd, text == name ? localGpsd : rest);
    if (name == "nmea")
        return server(Kind::Nmea, rest);
    if (name == "replay" && !rest.isEmpty())
        return LocationSource{Kind::Replay, rest};
    return std::nullopt;
}

QString LocationSource::fault() const
{
    if (kind != Kind::Replay)
        return {};
    // Checked before opening, since opening a named pipe could block until something writes to it.
    if (const QFileInfo info(place); info.exists() && !info.isFile())
        return place + " is not a regular file";
    QFile file(place);
    return ReplayLocation::open(file) ? QString() : "cannot read " + place;
}

std::unique_ptr<LocationService> LocationSource::makeService(Clock &clock) const
{
    switch (kind) {
    case Kind::Gpsd:
        // A gpsd server is sent a greeting that asks for NMEA; a plain NMEA server gets none.
        return std::make_unique<SocketLocation>(clock, SocketLocation::Server{place, port, gpsdGreeting});
    case Kind::Nmea:
        return std::make_unique<SocketLocation>(clock, SocketLocation::Server{place, port});
    case Kind::Replay:
        return std::make_unique<ReplayLocation>(clock, place);
    case Kind::GeoClue:
        break;
    }
    return std::make_unique<GeoClueLocation>(clock);
}

} // namespace pelorin
