/*
 * Trims the finished tiles to a given set of keys.
 */
#include "gravlo/core/painter/TileCache.h"

#include "gravlo/core/painter/TilePool.h"

#include <QSet>

namespace gravlo {

TileCache::TileCache(TilePool &pool)
    : pool_(pool)
{}

void TileCache::retainKeys(const QStringList &keys)
{
    const QSet<QString> retained(keys.begin(), keys.end());
    // Walks a copy of the keys, since take() alters the hash.
    for (const QString &key : alreadySeen_.keys()) {
        if (!retained.contains(key))
            pool_.returnTile(alreadySeen_.take(key));
    }
}

} // namespace gravlo
