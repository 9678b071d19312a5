#pragma once

#include "gravlo/geo/Projection.h"
#include "gravlo/mapproviders/IMapProvider.h"

namespace gravlo {

/// The base of providers of 256-pixel Mercator tiles, whose world repeats to the east and to the west.
class AbstractMapProvider : public IMapProvider
{
public:
    static constexpr int MIN_ZOOM = 1;
    static constexpr int MAX_ZOOM = 20;

    explicit AbstractMapProvider(int minZoom = MIN_ZOOM, int maxZoom = MAX_ZOOM);

    Coordinate locationCoordinate(const Location &location) const override;
    Location coordinateLocation(const Coordinate &coordinate) const override;
    OuterLimits outerLimits() const override { return limits; }
    QString geometry() const override { return projection->toString(); }
    Coordinate sourceCoordinate(const Coordinate &coordinate) const override;
    double tileWidth() const override { return tileSide; }
    double tileHeight() const override { return tileSide; }

protected:
    std::unique_ptr<IProjection> projection;
    OuterLimits limits;

private:
    static constexpr double tileSide = 256;
};

} // namespace gravlo
