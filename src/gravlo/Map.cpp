/*
 * Joins a tile grid and a marker layer into one item and translates between geographic locations
 * and grid coordinates. The provider does the projection and the grid holds the view, so the
 * methods here pass through both. Jumps to another view share one path that announces the old
 * extent, resets the tiles and then reports the new extent. The provider is dereferenced without a
 * test, which is why null is replaced by a default before it reaches the grid.
 */
#include "gravlo/Map.h"

#include "format/Numbers.h"
#include "gravlo/mapproviders/MicrosoftProvider.h"
#include "platform/BuildSettings.h"

#include <cmath>

namespace gravlo {
namespace {

std::shared_ptr<IMapProvider> orDefault(const std::shared_ptr<IMapProvider> &provider, const MapServices &use)
{
    return provider ? provider
                    : std::make_shared<MicrosoftProvider>(MicrosoftProvider::Style::ROAD,
                                                          use.settings.defaultTileUrl);
}

} // namespace

// Members are built in the order of their declaration: the grid first, then the marker layer, and
// the stored services later. The initialisers therefore read the parameter and not the member.
Map::Map(const MapServices &use, const MapOptions &options)
    : grid(use, options.size, options.draggable, orDefault(options.provider, use))
    , markerClip(*this, use.frames.clock())
    , use_(use)
    , animation_(use.frames)
{
    grid.setParentItem(this);
    // Stacking works between siblings only, so the grid needs its parent first. It puts the tiles
    // beneath the markers.
    grid.stackBefore(&markerClip);
    setClip(true);
    setSize(getSize());
    connect(&grid, &TileGrid::mapEvent, this, &Map::mapEvent);
    connect(&grid, &TileGrid::changed, this, &Map::onExtentChanged);
    followPointer();

    if (const auto *start = std::get_if<CenterZoom>(&options.view))
        setCenterZoom(start->center, start->zoom);
    else
        setExtent(std::holds_alternative<MapExtent>(options.view) ? std::get<MapExtent>(options.view)
                                                                  : worldExtent());
}

MapExtent Map::worldExtent() const
{
    const auto [first, last] = getMapProvider()->outerLimits();
    const Location northWest = getMapProvider()->coordinateLocation(first);
    const Location southEast = getMapProvider()->coordinateLocation(last);
    // A projection may have no finite location at its outer limits, so each side has its own
    // fallback.
    const auto finiteOr = [](double value, double fallback) {
        return std::isfinite(value) ? value : fallback;
    };
    // The arguments run north, south, east, west.
    return MapExtent(finiteOr(northWest.lat, 85), finiteOr(southEast.lat, -85),
                     finiteOr(southEast.lon, Location::MAX_LON), finiteOr(northWest.lon, Location::MIN_LON));
}

void Map::setExtent(const MapExtent &extent)
{
    jumpTo(extentCoordinate(extent));
}

void Map::setCenterZoom(const Location &center, double zoom)
{
    // An unchanged zoom takes the path that keeps the grid's level as it is, without limiting it
    // again.
    if (zoom == grid.zoomLevel())
        setCenter(center);
    else
        jumpTo(getMapProvider()->locationCoordinate(center).zoomTo(grid.view().limitZoom(zoom)));
}

void Map::setCenter(const Location &center)
{
    // The provider's coordinate may be at another zoom, so its row and column are scaled to the
    // grid's level.
    jumpTo(getMapProvider()->locationCoordinate(center).zoomTo(grid.zoomLevel()));
}

void Map::setZoom(double zoom)
{
    // Goes straight to the grid instead of through jumpTo(), so no BEGIN_EXTENT_CHANGE is sent
    // from here.
    if (zoom != grid.zoomLevel())
        grid.setZoomLevel(grid.view().limitZoom(zoom));
}

void Map::jumpTo(const Coordinate &coordinate)
{
    // Has to precede the reset, so that listeners get the extent that is about to be left.
    emit mapEvent(MapEvent(MapEvent::BEGIN_EXTENT_CHANGE, getExtent()));
    grid.resetTiles(coordinate);
    onExtentChanged();
}

void Map::onExtentChanged()
{
    emit mapEvent(MapEvent(MapEvent::EXTENT_CHANGED, getExtent()));
}

Coordinate Map::extentCoordinate(const MapExtent &extent) const
{
    return locationsCoordinate({extent.northWest(), extent.southEast()});
}

Coordinate Map::locationsCoordinate(const QList<Location> &locations, double width, double height) const
{
    const Viewport &view = grid.view();
    // fmin and fmax ignore a NaN operand, so the first location replaces these start values. An
    // empty list leaves them NaN, so callers need at least one location.
    Coordinate least{qQNaN(), qQNaN(), qQNaN()};
    Coordinate most = least;
    for (const Location &location : locations) {
        const auto [row, column, zoom] = getMapProvider()->locationCoordinate(location.normalize());
        least = {std::fmin(least.row, row), std::fmin(least.column, column), std::fmin(least.zoom, zoom)};
        most = {std::fmax(most.row, row), std::fmax(most.column, column), std::fmax(most.zoom, zoom)};
    }
    const auto fittingZoom = [&](double span, double tiles) {
        // Each level doubles the tiles per side, and rounding up makes sure that the span fits: 3
        // tiles in a view of 2 give log2(1.5), about 0.58, hence one level lower. A span of 0
        // gives infinity, which limitZoom() must bring into range.
        return least.zoom - std::ceil(std::log2(span / tiles));
    };
    const double across =
        fittingZoom(most.column - least.column, (width != 0 ? width : getWidth()) / view.tileWidth());
    const double down =
        fittingZoom(most.row - least.row, (height != 0 ? height : getHeight()) / view.tileHeight());
    const Coordinate center{(least.row + most.row) / 2, (least.column + most.column) / 2,
                            (least.zoom + most.zoom) / 2};
    // The smaller zoom is the one at which both directions fit.
    return center.zoomTo(view.limitZoom(std::fmin(across, down)));
}

MapExtent Map::getExtent() const
{
    MapExtent extent;
    extent.setNorthWest(getMapProvider()->coordinateLocation(grid.view().topLeftCoordinate()));
    extent.setSouthEast(getMapProvider()->coordinateLocation(grid.view().bottomRightCoordinate()));
    return extent;
}

Location Map::getCenter() const
{
    return getMapProvider()->coordinateLocation(grid.view().centerCoordinate());
}

int Map::getZoom() const
{
    return pelorin::toInt32(std::floor(grid.zoomLevel()));
}

void Map::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    // This is still the old size, because it is read from the grid, which has not been resized
    // yet, and not from the item.
    const QSizeF oldSize = getSize();
    grid.resizeTo(now.size());
    if (getSize() != oldSize)
        emit mapEvent(MapEvent(MapEvent::RESIZED, getSize()));
    else
        setSize(oldSize); // Takes back a size that the grid has refused.
}

void Map::setMapProvider(const std::shared_ptr<IMapProvider> &provider)
{
    const QString oldGeometry = getMapProvider()->geometry();
    // Must be read before the provider changes, since the extent is computed with the current one.
    const MapExtent extent = getExtent();
    grid.setMapProvider(orDefault(provider, use_));
    // With the same geometry the grid's coordinates keep their meaning and the view can stay.
    // Otherwise the old extent is fitted again, at a whole zoom, so the view may differ slightly.
    if (getMapProvider()->geometry() != oldGeometry)
        setExtent(extent);
    emit mapEvent(MapEvent(MapEvent::MAP_PROVIDER_CHANGED, getMapProvider()));
}

QPointF Map::locationPoint(const Location &location, const QQuickItem *context) const
{
    // The inverse of pointLocation(): location to coordinate by the provider, then coordinate to
    // point by the grid, which knows the current view.
    return grid.coordinatePoint(getMapProvider()->locationCoordinate(location), context);
}

Location Map::pointLocation(QPointF point, const QQuickItem *context) const
{
    return getMapProvider()->coordinateLocation(grid.pointCoordinate(point, context));
}

} // namespace gravlo
