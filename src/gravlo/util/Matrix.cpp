/*
 * Small helpers that test, build and blend affine matrices, and round points.
 */
#include "gravlo/util/Matrix.h"

#include "format/Numbers.h"

#include <cmath>

namespace gravlo {

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

bool isFinite(const QTransform &matrix)
{
    return std::isfinite(matrix.determinant()) && isFinite(QPointF(matrix.dx(), matrix.dy()));
}

double scaleOf(const QTransform &matrix)
{
    // This is the length of the transformed x unit vector, so a rotation does not change it; the y
    // axis is taken to scale alike.
    return std::hypot(matrix.m11(), matrix.m12());
}

QTransform scaling(double factor)
{
    return {factor, 0, 0, factor, 0, 0};
}

QTransform translation(QPointF offset)
{
    return {1, 0, 0, 1, offset.x(), offset.y()};
}

QTransform about(QPointF point, const QTransform &operation)
{
    // Doubling about (10, 0) takes (12, 0) to (2, 0), (4, 0) and at last (14, 0).
    return translation(-point) * operation * translation(point);
}

QTransform interpolate(const QTransform &from, const QTransform &to, double progress)
{
    // Blending components is not turning: halfway between the identity and a half turn, the matrix
    // shrinks everything to a point.
    const auto step = [&](qreal (QTransform::*component)() const) {
        return std::lerp((from.*component)(), (to.*component)(), progress);
    };
    return {step(&QTransform::m11), step(&QTransform::m12), step(&QTransform::m21),
            step(&QTransform::m22), step(&QTransform::dx),  step(&QTransform::dy)};
}

QPointF roundHalfUp(QPointF point)
{
    return {pelorin::roundHalfUp(point.x()), pelorin::roundHalfUp(point.y())};
}

} // namespace gravlo
