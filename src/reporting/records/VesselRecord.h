#pragma once

#include <QString>

namespace pelorin {

/// One of the user's vessels. An empty text or a 0 means that it is not set; the codes are those of
/// CodeTables.h.
struct VesselRecord {
    QString sname;
    /// As typed, not validated.
    QString mmsi;
    /// The service's id, when the vessel was picked from the search.
    QString shipid;
    QString stype;
    QString stypecode;
    QString subtype;
    QString subtypecode;
    QString imo;
    QString callsign;
    /// Metres.
    double slength = 0;
    double swidth = 0;
    QString country;
    QString countrycode;
    /// The user's role on board.
    QString role;
    QString rolecode;

    bool operator==(const VesselRecord &) const = default;
};

} // namespace pelorin
