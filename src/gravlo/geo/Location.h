#pragma once

#include <QString>

namespace gravlo {

/// A geographic position in degrees. It holds what it is given, NaN included; only normalize() applies
/// the limits.
struct Location {
    static constexpr double MAX_LAT = 84;
    static constexpr double MIN_LAT = -MAX_LAT;
    static constexpr double MAX_LON = 180;
    static constexpr double MIN_LON = -MAX_LON;

    /// North is positive.
    double lat = 0;
    /// East is positive.
    double lon = 0;

    /// Reads "lat, lon", or "lon, lat" with \a lonLat. A missing or unreadable number gives NaN.
    static Location fromString(const QString &text, bool lonLat = false);

    /// A location with a NaN field equals none, not even itself.
    bool operator==(const Location &) const = default;
    bool isFinite() const;
    /// The latitude clamped and the longitude wrapped to the limits. An infinite longitude becomes NaN.
    Location normalize() const;
    /// "37.50000,-122.25000"
    QString toString(int decimals = 5) const;
};

} // namespace gravlo
