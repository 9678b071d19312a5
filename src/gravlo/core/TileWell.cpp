/*
 * Fills the view with tiles, one render pass at a time. A pass picks the tile level, finds the
 * cells that the view touches, and takes each tile from the well, the painter's cache or a new
 * request. The resulting list of visible tiles drives the rest: tiles outside it are removed,
 * those in it are positioned, and the cache is trimmed to the keys seen last. A painter must be
 * set before the first pass.
 */
#include "gravlo/core/TileWell.h"

#include "format/Numbers.h"
#include "gravlo/core/Viewport.h"

#include <cmath>

namespace gravlo {
namespace {

/// Far more than any screen shows. A view that asks for more is degenerate, and gets none.
constexpr double mostCells = 128 * 128;

bool isCellIndex(double number)
{
    // NaN and infinity fail this test too, so whatever passes can be converted to int.
    return std::abs(number) < std::numeric_limits<int>::max() / 2.0;
}

} // namespace

TileWell::TileWell(const Viewport &view, const TileSettings &settings, QQuickItem &grid)
    : view_(view)
    , settings_(settings)
{
    setObjectName("well");
    setParentItem(&grid);
}

void TileWell::clearEverything()
{
    for (const TilePtr &tile : std::exchange(tiles_, {}))
        tile->setParentItem(nullptr);
    visibleTiles_.clear();
    recentlySeen_.clear();
    if (painter_)
        painter_->reset();
}

void TileWell::fillView()
{
    // The order matters: the cells depend on the level, removal needs the complete visible list,
    // and this pass's finished tiles must be noted before the cache is trimmed.
    chooseTileZoom();
    repopulateVisibleTiles(cellRange());
    noteRecentlySeen();
    removeUnseenTiles();
    positionTiles();
    trimCache();
    center_ = view_.centerCoordinate().zoomTo(currentTileZoom_);
}

void TileWell::tilePainted(Tile &tile)
{
    // With maxParentLoad at 0, a tile one level coarser than the tile level takes showNow(). One
    // at the tile level or finer gives a difference of 0 or less and takes show().
    if (currentTileZoom_ - tile.cell().zoom <= settings_.maxParentLoad)
        tile.show();
    else
        tile.showNow();
}

Tile *TileWell::getCoordTile(const Coordinate &coordinate) const
{
    const auto [row, column, zoom] = coordinate;
    if (!isCellIndex(row) || !isCellIndex(column) || !isCellIndex(zoom))
        return nullptr;
    return tiles_.value(TileCell{int(column), int(row), int(zoom)}.key()).get();
}

TileOrder TileWell::requestOrder() const
{
    // The setting is copied when the order is made, but the centre and level are read through the
    // well at each comparison. The order therefore follows the view, and must not outlive the
    // well.
    return [this, coarserFirst = settings_.maxParentLoad != 0](const Tile &a, const Tile &b) {
        if (coarserFirst && a.cell().zoom != b.cell().zoom)
            return a.cell().zoom < b.cell().zoom;
        return distanceFromCenter(a) < distanceFromCenter(b);
    };
}

/// First in levels; then, at the tile level, the whole part of the squared distance in tiles.
std::pair<int, double> TileWell::distanceFromCenter(const Tile &tile) const
{
    const auto [column, row, zoom] = tile.cell();
    if (zoom != currentTileZoom_)
        return {std::abs(zoom - currentTileZoom_), 0};
    // The half moves from a tile's corner to its middle. Offsets of (1.5, 0.5) give 2.5, cut to 2,
    // so tiles at nearly the same distance rank as equal.
    const QPointF offset(column + 0.5 - center_.column, row + 0.5 - center_.row);
    return {0, std::trunc(QPointF::dotProduct(offset, offset))};
}

void TileWell::chooseTileZoom()
{
    const int level = int(view_.limitZoom(pelorin::roundHalfUp(view_.zoomLevel())));
    // The previous level changes only when the level does, so cover() still knows the direction of
    // the last zoom in later passes at the same level.
    if (level != currentTileZoom_)
        previousTileZoom_ = std::exchange(currentTileZoom_, level);
}

/// Columns as x, rows as y.
QRect TileWell::cellRange() const
{
    // All four corners are needed, since in a rotated view any of them may be the outermost.
    QPolygon corners;
    for (const Coordinate &corner : {view_.topLeftCoordinate(), view_.topRightCoordinate(),
                                     view_.bottomLeftCoordinate(), view_.bottomRightCoordinate()}) {
        const Coordinate cell = corner.zoomTo(currentTileZoom_).container();
        if (!isCellIndex(cell.column) || !isCellIndex(cell.row))
            return {};
        corners.append({int(cell.column), int(cell.row)});
    }
    // Columns 2 to 5 with a buffer of 1 become 1 to 6. The size is multiplied in floating point,
    // where a huge range cannot overflow; an empty result makes the caller's loops run zero times.
    const QRectF range = QRectF(corners.boundingRect()).marginsAdded(QMarginsF() + settings_.tileBuffer);
    return range.isValid() && range.width() * range.height() <= mostCells ? range.toRect() : QRect();
}

void TileWell::repopulateVisibleTiles(const QRect &range)
{
    visibleTiles_.clear();
    searchedAncestors_.clear();
    blankCount_ = 0;
    for (int column = range.left(); column <= range.right(); ++column) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const TilePtr tile = obtain({column, row, currentTileZoom_});
            visibleTiles_.append(tile);
            const bool ready = tile->isShowing() && !painter_->isPainting(*tile);
            if (!ready && !cover(tile->cell()))
                ++blankCount_;
        }
    }
}

/// From the well, or else from the cache, or else new.
TilePtr TileWell::obtain(const TileCell &cell)
{
    const QString key = cell.key();
    if (TilePtr placed = tiles_.value(key))
        return placed;
    TilePtr cached = painter_->getTileFromCache(key);
    if (!cached)
        return requestLoad(cell);
    place(cached);
    cached->show();
    return cached;
}

TilePtr TileWell::requestLoad(const TileCell &cell)
{
    const QString key = cell.key();
    // An ancestor may still be in the well from an earlier pass. Requesting it again would make a
    // second tile with the same key.
    if (!tiles_.contains(key))
        place(painter_->createAndPopulateTile(cell, key));
    return tiles_.value(key);
}

void TileWell::place(const TilePtr &tile)
{
    // The name serves as the key, so a tile must have been named before it is placed.
    tiles_.insert(tile->objectName(), tile);
    tile->setParentItem(this);
}

void TileWell::noteRecentlySeen()
{
    for (const TilePtr &tile : std::as_const(visibleTiles_)) {
        if (!painter_->isPainted(*tile))
            continue;
        // Moves the key to the end. Each key thus stands in the list once, and the front holds
        // those unseen for longest.
        recentlySeen_.removeOne(tile->objectName());
        recentlySeen_.append(tile->objectName());
    }
}

void TileWell::removeUnseenTiles()
{
    // values() returns a copy, which lets the loop remove entries from the hash.
    for (const TilePtr &tile : tiles_.values()) {
        if (visibleTiles_.contains(tile))
            continue;
        tiles_.remove(tile->objectName());
        tile->setParentItem(nullptr);
        tile->hide();
        painter_->cancelPainting(tile);
    }
}

void TileWell::positionTiles()
{
    const double zoomLevel = view_.zoomLevel();
    const double rotation = view_.rotation();
    for (const TilePtr &tile : std::as_const(visibleTiles_)) {
        const TileCell &cell = tile->cell();
        // The nearer a level is to the tile level the higher it lies, and the finer of two above the coarser.
        const int finer = cell.zoom - currentTileZoom_;
        // For levels 0, +1, -1, +2 and -2 from the tile level this gives 0, -1, -2, -3 and -4.
        tile->setZ(-2 * std::abs(finer) + (finer > 0 ? 1 : 0));
        // At zoom 4.5, a level 4 tile 256 wide measures about 362.04 pixels. Rounded up to 363, it
        // gets the scale 363 / 256.
        const double width = std::exp2(zoomLevel - cell.zoom) * view_.tileWidth();
        tile->setScale((settings_.roundScalesEnabled ? std::ceil(width) : width) / view_.tileWidth());
        tile->setPosition(view_.coordinatePoint(cell.coordinate()));
        tile->setRotation(rotation);
    }
    std::ranges::stable_sort(visibleTiles_, {}, &Tile::z);
}

void TileWell::trimCache()
{
    // A tile that is finished and left behind between two passes is cached without ever being seen.
    const qsizetype keep = std::max<qsizetype>(visibleTiles_.size(), settings_.maxTilesToKeep);
    if (recentlySeen_.size() <= keep && painter_->getCacheSize() <= keep)
        return;
    // With 300 keys and 256 to keep, the first 44 go. The difference is negative when only the
    // cache is over the limit, hence the lower bound of 0.
    recentlySeen_.remove(0, std::max<qsizetype>(0, recentlySeen_.size() - keep));
    painter_->retainKeysInCache(recentlySeen_);
}

} // namespace gravlo
