#pragma once

#include "gravlo/MapServices.h"
#include "gravlo/core/painter/ITilePainter.h"
#include "gravlo/core/painter/TileCache.h"
#include "gravlo/core/painter/TilePool.h"
#include "gravlo/core/painter/TileQueue.h"
#include "gravlo/mapproviders/IMapProvider.h"

#include <list>

namespace gravlo {

/// What a painter needs of the grid that it paints for.
class ITileGrid
{
public:
    virtual ~ITileGrid() = default;

    /// \a tile has all its layers, or has failed.
    virtual void tilePainted(Tile &tile) = 0;
    virtual const QList<TilePtr> &getVisibleTiles() const = 0;
};

/// Loads the layers of tiles from a provider: a few requests at a time, paced by a timer, in the order
/// that the grid prefers. Its timer and its requests end with it.
class TilePainter final : public ITilePainter
{
public:
    // Settings of all painters, which may change at any time.
    static inline bool smoothContent = false;
    static inline int maxOpenRequests = 4;
    static inline bool cacheLoaders = true;
    static inline int maxLoaderCacheSize = 0;

    TilePainter(const MapServices &use, ITileGrid &grid, std::shared_ptr<IMapProvider> provider,
                TileOrder order);

    void setTileClass(TileClass tileClass) override { tilePool_.setTileClass(std::move(tileClass)); }
    void setMapProvider(std::shared_ptr<IMapProvider> provider) override { provider_ = std::move(provider); }
    TilePtr getTileFromCache(const QString &key) const override { return tileCache_.getTile(key); }
    void retainKeysInCache(const QStringList &keys) override { tileCache_.retainKeys(keys); }
    TilePtr createAndPopulateTile(const TileCell &cell, const QString &key) override;
    bool isPainted(const Tile &tile) const override { return !isPainting(tile); }
    /// A running request runs on and counts towards the limit; its picture is dropped.
    void cancelPainting(const TilePtr &tile) override;
    bool isPainting(const Tile &tile) const override { return layersNeeded_.contains(tile.objectName()); }
    void reset() override;

    int getLoaderCacheCount() const override { return int(cachedUrls_.size()); }
    int getQueueCount() const override { return tileQueue_.length(); }
    int getRequestCount() const override { return int(openRequests_.size()); }
    int getCacheSize() const override { return tileCache_.size(); }

private:
    struct Loader {
        /// Null once the tile is cancelled.
        TilePtr tile;
        pelorin::HttpLoader request;
    };
    using LoaderHandle = std::list<Loader>::iterator;

    void processQueue();
    void startRequests();
    void reportProgress();
    void loadNextURLForTile(const TilePtr &tile);
    void load(const TilePtr &tile, const TileSource &source);
    pelorin::HttpRequest requestFor(const TileSource &source) const;
    void onLoadEnd(LoaderHandle loader, const QString &url, const QByteArray &body);
    void onLoadError(LoaderHandle loader);
    TilePtr close(LoaderHandle loader);
    QImage treat(QImage picture) const;
    static void remember(const QString &url, const QImage &picture);

    static inline QHash<QString, QImage> loaderCache_;
    /// The keys of the loader cache, oldest first.
    static inline QStringList cachedUrls_;

    MapServices use_;
    ITileGrid &tileGrid_;
    std::shared_ptr<IMapProvider> provider_;
    TileOrder queueFunction_;
    TileQueue tileQueue_;
    TilePool tilePool_;
    TileCache tileCache_{tilePool_};
    /// By key, the sources that each unfinished tile has yet to request.
    QHash<QString, QList<TileSource>> layersNeeded_;
    std::list<Loader> openRequests_;
    int previousOpenRequests_ = 0;
    pelorin::Timer queueTimer_;
};

} // namespace gravlo
