#pragma once

#include "gravlo/core/Tile.h"
#include "gravlo/events/MapEvent.h"

namespace gravlo {

/// Gives a grid its tiles and fills them with pictures.
class ITilePainter : public QObject
{
    Q_OBJECT

public:
    virtual void setTileClass(TileClass tileClass) = 0;
    virtual void setMapProvider(std::shared_ptr<IMapProvider> provider) = 0;
    /// A finished tile, or null.
    virtual TilePtr getTileFromCache(const QString &key) const = 0;
    virtual void retainKeysInCache(const QStringList &keys) = 0;
    /// A tile named \a key for the grid to place: hidden while it has layers to load.
    virtual TilePtr createAndPopulateTile(const TileCell &cell, const QString &key) = 0;
    virtual bool isPainted(const Tile &tile) const = 0;
    /// The grid has no more use for \a tile.
    virtual void cancelPainting(const TilePtr &tile) = 0;
    virtual bool isPainting(const Tile &tile) const = 0;
    /// Ends all requests and forgets all tiles.
    virtual void reset() = 0;

    virtual int getLoaderCacheCount() const = 0;
    virtual int getQueueCount() const = 0;
    virtual int getRequestCount() const = 0;
    virtual int getCacheSize() const = 0;

signals:
    /// BEGIN_TILE_LOADING and ALL_TILES_LOADED.
    void mapEvent(const gravlo::MapEvent &event);
    /// Of the \a total requests that were open a moment ago, \a loaded fewer are open now.
    void progress(int loaded, int total);
};

/// Offered by a provider that brings a painter of its own.
class ITilePainterOverride
{
public:
    virtual ~ITilePainterOverride() = default;

    /// It stays the provider's, and must live as long.
    virtual ITilePainter &getTilePainter() = 0;
};

} // namespace gravlo
