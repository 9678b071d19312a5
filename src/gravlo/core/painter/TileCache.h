#pragma once

#include "gravlo/core/Tile.h"

#include <QHash>

namespace gravlo {

class TilePool;

/// Finished tiles by key. Those that it drops go back to the pool.
class TileCache
{
public:
    explicit TileCache(TilePool &pool);

    int size() const { return int(alreadySeen_.size()); }
    void putTile(const TilePtr &tile) { alreadySeen_.insert(tile->objectName(), tile); }
    TilePtr getTile(const QString &key) const { return alreadySeen_.value(key); }
    bool containsKey(const QString &key) const { return alreadySeen_.contains(key); }
    void retainKeys(const QStringList &keys);
    void clear() { retainKeys({}); }

private:
    TilePool &pool_;
    QHash<QString, TilePtr> alreadySeen_;
};

} // namespace gravlo
