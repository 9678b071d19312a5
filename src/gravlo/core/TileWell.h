#pragma once

#include "gravlo/core/painter/TilePainter.h"

#include <QSet>

namespace gravlo {

class Viewport;

/// How a grid chooses, covers and keeps its tiles.
struct TileSettings {
    /// How many levels up, and down, the cache is searched for tiles to cover a missing one.
    int maxParentSearch = 5;
    int maxChildSearch = 1;
    /// How many levels of ancestors are loaded, not just taken from the cache.
    int maxParentLoad = 0;
    /// Finished tiles kept in the painter's cache; never fewer than are visible.
    int maxTilesToKeep = 256;
    /// Extra tiles beyond each edge of the view.
    int tileBuffer = 1;
    /// Tiles are drawn a whole number of pixels wide, so that no gaps open between them.
    bool roundScalesEnabled = true;
    /// For the map's users; the engine does not read it.
    bool roundPositionsEnabled = true;
};

/// The view that holds a grid's tiles: those of the level nearest to the zoom, and beneath each that is
/// not ready whatever the painter's cache has of other levels.
class TileWell final : public QQuickItem, public ITileGrid
{
public:
    TileWell(const Viewport &view, const TileSettings &settings, QQuickItem &grid);

    /// Drops every tile, and resets the painter that they came from.
    void clearEverything();
    /// Only while the well is empty.
    void setPainter(ITilePainter &painter) { painter_ = &painter; }
    /// The tile work of one render pass.
    void fillView();

    void tilePainted(Tile &tile) override;
    const QList<TilePtr> &getVisibleTiles() const override { return visibleTiles_; }
    /// The tile in the well at \a coordinate, each part cut to a whole number; or null.
    Tile *getCoordTile(const Coordinate &coordinate) const;
    /// From the centre outwards; when ancestors are loaded too, coarser levels first.
    TileOrder requestOrder() const;

    int currentTileZoom() const { return currentTileZoom_; }
    /// Tiles for which the last pass found no cover.
    int blankCount() const { return blankCount_; }
    int recentlySeenCount() const { return int(recentlySeen_.size()); }

private:
    void chooseTileZoom();
    QRect cellRange() const;
    void repopulateVisibleTiles(const QRect &range);
    TilePtr obtain(const TileCell &cell);
    TilePtr requestLoad(const TileCell &cell);
    void place(const TilePtr &tile);

    bool cover(const TileCell &cell);
    bool coverWithChildren(const TileCell &cell);
    bool coverWithAncestor(const TileCell &cell, int firstLevel);
    bool searchAncestor(const TileCell &ancestor, bool load);
    bool ensureVisible(const QString &key);

    void noteRecentlySeen();
    void removeUnseenTiles();
    void positionTiles();
    void trimCache();
    std::pair<int, double> distanceFromCenter(const Tile &tile) const;

    const Viewport &view_;
    const TileSettings &settings_;
    ITilePainter *painter_ = nullptr;
    /// The children, by key.
    QHash<QString, TilePtr> tiles_;
    QList<TilePtr> visibleTiles_;
    /// The keys of finished tiles, least recently seen first.
    QStringList recentlySeen_;
    QSet<QString> searchedAncestors_;
    int currentTileZoom_ = 0;
    int previousTileZoom_ = 0;
    int blankCount_ = 0;
    /// At the tile level.
    Coordinate center_;
};

} // namespace gravlo
