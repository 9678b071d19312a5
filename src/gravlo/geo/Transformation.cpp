/*
 * Applies an affine map, inverts it and writes it as text.
 */
#include "gravlo/geo/Transformation.h"

#include "gravlo/util/NumberList.h"

namespace gravlo {

QPointF Transformation::transform(QPointF point) const
{
    return {ax * point.x() + bx * point.y() + cx, ay * point.x() + by * point.y() + cy};
}

QPointF Transformation::untransform(QPointF point) const
{
    // Solves the two equations of transform() for x and y; the second divisor is the first one
    // negated. The map must not be degenerate: ax * by equal to ay * bx would divide by zero.
    return {(point.x() * by - point.y() * bx - cx * by + cy * bx) / (ax * by - ay * bx),
            (point.x() * ay - point.y() * ax - cx * ay + cy * ax) / (bx * ay - by * ax)};
}

QString Transformation::toString() const
{
    return QStringLiteral("T([%1][%2])").arg(joinNumbers({ax, bx, cx}), joinNumbers({ay, by, cy}));
}

} // namespace gravlo
