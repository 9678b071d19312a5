/*
 * Converts between locations and tile coordinates in two steps: a raw projection in radians, then
 * an affine map to columns and rows at the reference zoom. The way back undoes the steps in
 * reverse order. Subclasses supply only the raw pair, which must be inverses of each other.
 */
#include "gravlo/geo/Projection.h"

#include "gravlo/util/NumberList.h"

#include <QtMath>

#include <numbers>

namespace gravlo {

using std::numbers::pi;

AbstractProjection::AbstractProjection(double zoom, const std::optional<Transformation> &transformation)
    : zoom(zoom)
    , T(transformation)
{}

QPointF AbstractProjection::project(QPointF point) const
{
    const QPointF raw = rawProject(point);
    return T ? T->transform(raw) : raw;
}

QPointF AbstractProjection::unproject(QPointF point) const
{
    return rawUnproject(T ? T->untransform(point) : point);
}

Coordinate AbstractProjection::locationCoordinate(const Location &location) const
{
    const QPointF point = project({qDegreesToRadians(location.lon), qDegreesToRadians(location.lat)});
    return {point.y(), point.x(), zoom};
}

Location AbstractProjection::coordinateLocation(const Coordinate &coordinate) const
{
    // The transformation holds only at the reference zoom, so a coordinate of another zoom is
    // converted before it is unprojected.
    const Coordinate reference = coordinate.zoomTo(zoom);
    const QPointF point = unproject({reference.column, reference.row});
    return {qRadiansToDegrees(point.y()), qRadiansToDegrees(point.x())};
}

QString MercatorProjection::toString() const
{
    return QStringLiteral("Mercator(%1, %2)").arg(joinNumbers({zoom}), T ? T->toString() : "null");
}

QPointF MercatorProjection::rawProject(QPointF point) const
{
    // The equator gives log(tan(pi / 4)) = 0 and 84 degrees about 2.95; towards the poles the
    // value grows without bound, so latitudes should be limited beforehand.
    return {point.x(), std::log(std::tan(pi / 4 + point.y() / 2))};
}

QPointF MercatorProjection::rawUnproject(QPointF point) const
{
    return {point.x(), 2 * std::atan(std::exp(point.y())) - pi / 2};
}

} // namespace gravlo
