/*
 * Loads the pictures of a grid's tiles, layer by layer, with a limit on open requests. New tiles
 * wait in a queue, from which a repeating timer drops those no longer visible and starts the rest
 * in order. A finished request adds its layer and goes on to the tile's next source; after the
 * last, the tile goes to the grid and the cache. Sources still needed are kept by key, while an
 * open request holds its tile, so cancelling has to clear both.
 */
#include "gravlo/core/painter/TilePainter.h"

#include "gravlo/core/painter/TilePictures.h"
#include "gravlo/mapproviders/ProviderRules.h"
#include "qx/globals/Globals.h"

namespace gravlo {
namespace {

using namespace std::chrono_literals;

constexpr auto queuePeriod = 200ms;

} // namespace

TilePainter::TilePainter(const MapServices &use, ITileGrid &grid, std::shared_ptr<IMapProvider> provider,
                         TileOrder order)
    : use_(use)
    , tileGrid_(grid)
    , provider_(std::move(provider))
    , queueFunction_(std::move(order))
    , tilePool_(use.frames)
    , queueTimer_(use.frames.clock())
{
    queueTimer_.startRepeating(queuePeriod, [this] { processQueue(); });
}

TilePtr TilePainter::createAndPopulateTile(const TileCell &cell, const QString &key)
{
    TilePtr tile = tilePool_.getTile(cell);
    tile->setObjectName(key);
    // A tile without sources is shown at once and enters neither the queue nor the cache.
    if (const QList<TileSource> sources = provider_->getTileUrls(cell.coordinate()); sources.isEmpty()) {
        tile->show();
    } else {
        layersNeeded_.insert(key, sources);
        tileQueue_.push(tile);
    }
    return tile;
}

void TilePainter::cancelPainting(const TilePtr &tile)
{
    tileQueue_.remove(tile);
    // The request itself runs on and keeps its slot, but has no tile to deliver to. Its picture
    // can still be remembered for later use.
    for (Loader &loader : openRequests_) {
        if (loader.tile == tile)
            loader.tile.reset();
    }
    layersNeeded_.remove(tile->objectName());
    // A cached tile still belongs to the cache. Returned to the pool now, it could be handed out
    // again under another key.
    if (!tileCache_.containsKey(tile->objectName()))
        tilePool_.returnTile(tile);
}

void TilePainter::reset()
{
    // close() erases the entry, so begin() is a different request each time round.
    while (!openRequests_.empty()) {
        if (const TilePtr tile = close(openRequests_.begin()))
            cancelPainting(tile);
    }
    layersNeeded_.clear();
    tileQueue_.clear();
    tileCache_.clear();
}

void TilePainter::processQueue()
{
    if (getRequestCount() < maxOpenRequests)
        startRequests();
    reportProgress();
}

void TilePainter::startRequests()
{
    for (const TilePtr &tile : tileQueue_.retainAll(tileGrid_.getVisibleTiles()))
        cancelPainting(tile);
    tileQueue_.sortTiles(queueFunction_);
    // The count is checked anew for each tile, because one whose layers are all remembered
    // finishes without opening a request.
    while (getRequestCount() < maxOpenRequests && tileQueue_.length() > 0) {
        if (const TilePtr tile = tileQueue_.shift(); tile->parentItem())
            loadNextURLForTile(tile);
    }
}

void TilePainter::reportProgress()
{
    const int open = getRequestCount();
    const int before = std::exchange(previousOpenRequests_, open);
    // A listener may give the map another provider, which is the end of this painter.
    const QPointer<QObject> alive(this);
    if (before > 0)
        emit progress(before - open, before);
    // Sent only on a change between no open requests and some: going from 0 to 3 begins loading,
    // from 3 to 1 sends nothing.
    if (alive && (before > 0) != (open > 0))
        emit mapEvent(MapEvent(open > 0 ? MapEvent::BEGIN_TILE_LOADING : MapEvent::ALL_TILES_LOADED));
}

void TilePainter::loadNextURLForTile(const TilePtr &tile)
{
    const QString key = tile->objectName();
    // A cancelled tile has no entry here, and the subscript below would create an empty one.
    if (!layersNeeded_.contains(key))
        return;
    while (!layersNeeded_[key].isEmpty()) {
        const TileSource source = layersNeeded_[key].takeFirst();
        const auto *url = std::get_if<QString>(&source);
        // Only a source given as a plain address can come from the remembered pictures. Otherwise
        // the method ends here, and onLoadEnd() resumes with the sources left.
        if (!cacheLoaders || !url || !loaderCache_.contains(*url))
            return load(tile, source);
        tile->addLayer(loaderCache_.value(*url), smoothContent);
    }
    tileGrid_.tilePainted(*tile);
    tileCache_.putTile(tile);
    layersNeeded_.remove(key);
}

void TilePainter::load(const TilePtr &tile, const TileSource &source)
{
    const pelorin::HttpRequest request = requestFor(source);
    // Both handlers keep this handle, so it must stay valid while other requests are opened and
    // closed.
    const auto loader = openRequests_.insert(openRequests_.end(), {tile, pelorin::HttpLoader(use_.http)});
    const pelorin::HttpHandlers handlers{
        .complete = [this, loader,
                     url = request.address](const QByteArray &body) { onLoadEnd(loader, url, body); },
        .failed = [this, loader](int) { onLoadError(loader); },
    };
    if (!loader->request.load(request, handlers))
        close(loader)->paintError(Tile::defaultSize, ProviderRules::of(*provider_).errorBackground);
}

pelorin::HttpRequest TilePainter::requestFor(const TileSource &source) const
{
    const auto *url = std::get_if<QString>(&source);
    pelorin::HttpRequest request = url ? pelorin::HttpRequest{*url} : std::get<pelorin::HttpRequest>(source);
    // The common headers replace any that the source brought with it.
    if ((cacheLoaders || smoothContent) && ProviderRules::of(*provider_).commonHeaders)
        request.headers = use_.global.headers;
    return request;
}

void TilePainter::onLoadEnd(LoaderHandle loader, const QString &url, const QByteArray &body)
{
    QImage picture = QImage::fromData(body);
    if (cacheLoaders && !picture.isNull()) {
        // Treated before it is remembered, so that a picture taken from memory needs no second
        // treatment.
        picture = treat(std::move(picture));
        remember(url, picture);
    }
    // Closing frees the slot before the next layer asks for one. The tile is null if it was
    // cancelled in the meantime.
    if (const TilePtr tile = close(loader)) {
        tile->addLayer(picture, smoothContent);
        loadNextURLForTile(tile);
    }
}

void TilePainter::onLoadError(LoaderHandle loader)
{
    // The failure of a cancelled request is none of a newer tile that has the same key.
    const TilePtr tile = close(loader);
    if (!tile)
        return;
    // One failed layer gives up the whole tile. It is not cached, so the cell is requested afresh
    // once this tile has left the well.
    layersNeeded_.remove(tile->objectName());
    tile->paintError(QSizeF(provider_->tileWidth(), provider_->tileHeight()).toSize(),
                     ProviderRules::of(*provider_).errorBackground);
    tileGrid_.tilePainted(*tile);
}

TilePtr TilePainter::close(LoaderHandle loader)
{
    // The tile is moved out first, since erasing destroys the entry that holds it.
    TilePtr tile = std::move(loader->tile);
    openRequests_.erase(loader);
    return tile;
}

QImage TilePainter::treat(QImage picture) const
{
    const ProviderRules rules = ProviderRules::of(*provider_);
    // Halving takes precedence: a provider with both rules gets no darkening.
    if (rules.halved)
        return scaleBitmapData(picture, 0.5);
    return rules.darkened ? darkenChart(std::move(picture)) : picture;
}

void TilePainter::remember(const QString &url, const QImage &picture)
{
    // A second entry in the list of addresses would later evict the picture too early.
    if (loaderCache_.contains(url))
        return;
    loaderCache_.insert(url, picture);
    cachedUrls_.append(url);
    // The oldest addition goes first, however recently it was used. A negative limit counts as 0;
    // otherwise the loop would go on taking from an empty list.
    while (cachedUrls_.size() > std::max(0, maxLoaderCacheSize))
        loaderCache_.remove(cachedUrls_.takeFirst());
}

} // namespace gravlo
