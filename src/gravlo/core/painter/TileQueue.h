#pragma once

#include "gravlo/core/Tile.h"

namespace gravlo {

/// The tiles that wait for their first picture, in order.
class TileQueue
{
public:
    int length() const { return int(queue_.size()); }
    bool contains(const TilePtr &tile) const { return queue_.contains(tile); }
    void remove(const TilePtr &tile) { queue_.removeOne(tile); }
    void push(const TilePtr &tile) { queue_.append(tile); }
    /// Takes the first tile out; null when there is none.
    TilePtr shift() { return queue_.isEmpty() ? nullptr : queue_.takeFirst(); }
    void sortTiles(const TileOrder &order);
    /// Takes out, and returns, the tiles that are not among \a tiles.
    QList<TilePtr> retainAll(const QList<TilePtr> &tiles);
    void clear() { queue_.clear(); }

private:
    QList<TilePtr> queue_;
};

} // namespace gravlo
