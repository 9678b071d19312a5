#pragma once

#include "gravlo/core/Coordinate.h"
#include "gravlo/geo/Location.h"
#include "gravlo/geo/Transformation.h"

#include <optional>

namespace gravlo {

/// Takes places on the globe to tile space and back. Points are (longitude, latitude) in radians on one
/// side and (column, row) on the other.
class IProjection
{
public:
    virtual ~IProjection() = default;

    virtual QPointF project(QPointF point) const = 0;
    virtual QPointF unproject(QPointF point) const = 0;
    virtual Coordinate locationCoordinate(const Location &location) const = 0;
    virtual Location coordinateLocation(const Coordinate &coordinate) const = 0;
    /// Equal for two projections exactly when they project alike.
    virtual QString toString() const = 0;
};

/// A raw projection followed by an optional transformation, giving coordinates at one reference zoom.
class AbstractProjection : public IProjection
{
public:
    AbstractProjection(double zoom, const std::optional<Transformation> &transformation);

    QPointF project(QPointF point) const override;
    QPointF unproject(QPointF point) const override;
    Coordinate locationCoordinate(const Location &location) const override;
    Location coordinateLocation(const Coordinate &coordinate) const override;

protected:
    virtual QPointF rawProject(QPointF point) const = 0;
    virtual QPointF rawUnproject(QPointF point) const = 0;

    const double zoom;
    const std::optional<Transformation> T;
};

/// The spherical Mercator projection.
class MercatorProjection : public AbstractProjection
{
public:
    using AbstractProjection::AbstractProjection;

    QString toString() const override;

protected:
    QPointF rawProject(QPointF point) const override;
    QPointF rawUnproject(QPointF point) const override;
};

} // namespace gravlo
