#pragma once

/// What the engine does with affine matrices. `first * second` applies \a second after \a first.

#include <QTransform>

namespace gravlo {

bool isFinite(QPointF point);
bool isFinite(const QTransform &matrix);

/// The factor by which \a matrix enlarges.
double scaleOf(const QTransform &matrix);
QTransform scaling(double factor);
QTransform translation(QPointF offset);
/// \a operation with \a point, not the origin, as the point that stays in place.
QTransform about(QPointF point, const QTransform &operation);
/// Each component on its way from \a from (at 0) to \a to (at 1).
QTransform interpolate(const QTransform &from, const QTransform &to, double progress);

/// To the nearest whole pixel, halves upward.
QPointF roundHalfUp(QPointF point);

} // namespace gravlo
