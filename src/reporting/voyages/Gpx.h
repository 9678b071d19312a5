#pragma once

/// A voyage as a GPX 1.1 document.

#include "reporting/records/VoyageRecord.h"

namespace pelorin {

/// One route, in UTF-8. Characters of \a vname that XML cannot hold are left out.
///
/// Unlike the schema, a route point has a `speed`, in knots, and its `name` comes first.
QByteArray voyageToXML(const QString &vname, const QList<VoyagePoint> &positions);

} // namespace pelorin
