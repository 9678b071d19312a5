#pragma once

#include "platform/LocationService.h"

namespace pelorin {

/// Where the location comes from, as the user names it on the command line.
struct LocationSource {
    enum class Kind { GeoClue, Gpsd, Nmea, Replay };

    static constexpr QLatin1String syntax{"geoclue, gpsd[:HOST:PORT], nmea:HOST:PORT or replay:FILE"};

    /// Gives nothing for a text that does not follow the syntax.
    static std::optional<LocationSource> parse(const QString &text);

    /// What keeps the source from ever being used, in one line for the user; empty when nothing does.
    QString fault() const;

    /// Touches neither the bus, the network nor a file before the service is first used.
    std::unique_ptr<LocationService> makeService(Clock &clock) const;

    bool operator==(const LocationSource &) const = default;

    Kind kind = Kind::GeoClue;
    /// The host or the file.
    QString place;
    quint16 port = 0;
};

} // namespace pelorin
