#pragma once

/// What a report holds. The service recomputes each signature, so every oddity here is part of the wire.

#include "reporting/records/VoyageRecord.h"

#include <QJsonObject>

namespace pelorin {

struct VesselRecord;
struct VoyageDetails;

/// The newest of \a fixes, of which there is at least one, with the mean speed of those whose speed was
/// measured and the mean course of those whose course was (each 0 when none was), and the leg from the
/// voyage's \a previous point.
VoyagePoint condense(const QList<GpsFix> &fixes, const std::optional<VoyagePoint> &previous);

/// Twenty hexadecimal digits; empty without a \a key.
QString getAuthString(const QString &key, double lat, double lon, int course);
QString getAuthStringStatic(const QString &key, const VesselRecord &vessel);

QJsonObject positionReport(const QString &key, const VesselRecord &vessel, const VoyageDetails &voyage,
                           const VoyagePoint &point, int notify);
QJsonObject staticReport(const QString &key, const VesselRecord &vessel, const VoyageDetails &voyage,
                         const GpsFix &fix);

} // namespace pelorin
