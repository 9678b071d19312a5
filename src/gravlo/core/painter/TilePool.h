#pragma once

#include "gravlo/core/Tile.h"

namespace gravlo {

/// Empty tiles, ready for reuse.
class TilePool
{
public:
    static constexpr int MIN_POOL_SIZE = 256;
    static constexpr int MAX_NEW_TILES = 256;

    explicit TilePool(pelorin::FrameClock &frames);

    /// The tile that came back last, readied for \a cell.
    TilePtr getTile(const TileCell &cell);
    void returnTile(const TilePtr &tile);
    /// Drops the waiting tiles, which are of the old kind.
    void setTileClass(TileClass tileClass);

private:
    pelorin::FrameClock &frames_;
    TileClass tileClass_ = tileClassOf<Tile>();
    QList<TilePtr> pool_;
};

} // namespace gravlo
