#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

namespace gravlo {

/// Whether two segments meet, their ends included. Parallel ones never do.
bool lineIntersectLine(const QLineF &first, const QLineF &second);

/// \a line cut back to \a rect; nothing when it lies wholly beyond one edge. A segment that only passes
/// by a corner comes back as it is.
std::optional<QLineF> clipLineToRect(const QLineF &line, const QRectF &rect);

} // namespace gravlo
