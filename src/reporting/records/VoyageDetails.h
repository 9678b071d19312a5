#pragma once

#include <QString>

class QDateTime;

namespace pelorin {

/// The voyage that is being planned or sailed. It outlives a voyage: it is edited for the next.
struct VoyageDetails {
    QString destination;
    /// "YYYY/MM/DD hh:mm:ss", in local time.
    QString eta;
    /// The same moment in UTC.
    QString etaUTC;
    /// A name of navigationalStatuses, and its AIS code.
    QString status = "Underway";
    QString statuscode = "0";
    /// Metres.
    double draught = 0;

    /// Sets both texts.
    void setEta(const QDateTime &moment);

    bool operator==(const VoyageDetails &) const = default;
};

} // namespace pelorin
