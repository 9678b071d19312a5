#pragma once

namespace pelorin {

/// A position in decimal degrees, north and east positive.
///
/// Any record with the fields `lat` and `lon` converts to it.
struct LatLon {
    constexpr LatLon() = default;
    constexpr LatLon(double latitude, double longitude)
        : lat(latitude)
        , lon(longitude)
    {}

    template <typename Record>
    requires requires(const Record &record) { record.lat + record.lon; }
    constexpr LatLon(const Record &record) // NOLINT(google-explicit-constructor)
        : LatLon(record.lat, record.lon)
    {}

    bool operator==(const LatLon &) const = default;

    double lat = 0;
    double lon = 0;
};

} // namespace pelorin
