/*
 * Hands out tiles from a stack that is topped up on demand, calling init() on the way out and
 * destroy() on the way back.
 */
#include "gravlo/core/painter/TilePool.h"

namespace gravlo {

TilePool::TilePool(pelorin::FrameClock &frames)
    : frames_(frames)
{}

TilePtr TilePool::getTile(const TileCell &cell)
{
    // Tops up to 256 before taking, so takeLast() never meets an empty list.
    if (pool_.size() < MIN_POOL_SIZE) {
        while (pool_.size() < MAX_NEW_TILES)
            pool_.append(tileClass_(frames_));
    }
    TilePtr tile = pool_.takeLast();
    tile->init(cell);
    return tile;
}

void TilePool::returnTile(const TilePtr &tile)
{
    tile->destroy();
    pool_.append(tile);
}

void TilePool::setTileClass(TileClass tileClass)
{
    tileClass_ = std::move(tileClass);
    pool_.clear();
}

} // namespace gravlo
