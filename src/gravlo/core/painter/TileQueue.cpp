/*
 * Orders and filters the waiting tiles.
 */
#include "gravlo/core/painter/TileQueue.h"

namespace gravlo {

void TileQueue::sortTiles(const TileOrder &order)
{
    // Stable, so tiles that the order ranks equal keep their place in the queue.
    std::ranges::stable_sort(queue_, [&](const TilePtr &a, const TilePtr &b) { return order(*a, *b); });
}

QList<TilePtr> TileQueue::retainAll(const QList<TilePtr> &tiles)
{
    QList<TilePtr> dropped;
    // The queue is emptied first and refilled in the same pass, so both lists keep the old order.
    for (const TilePtr &tile : std::exchange(queue_, {}))
        (tiles.contains(tile) ? queue_ : dropped).append(tile);
    return dropped;
}

} // namespace gravlo
