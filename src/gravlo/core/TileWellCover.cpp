#include "gravlo/core/TileWell.h"

#include "gravlo/core/Viewport.h"

namespace gravlo {

/// Looks first where the view has just come from: at the parent after zooming in, else at the children.
bool TileWell::cover(const TileCell &cell)
{
    if (currentTileZoom_ <= previousTileZoom_)
        return coverWithChildren(cell) || coverWithAncestor(cell, cell.zoom - 1);

    const int level = cell.zoom - 1;
    const bool foundParent = settings_.maxParentSearch > 0 && cell.zoom > view_.minZoom()
                             && searchAncestor(cell.parent(level), level < settings_.maxParentLoad);
    return foundParent || coverWithAncestor(cell, level - 1);
}

bool TileWell::coverWithChildren(const TileCell &cell)
{
    constexpr int fullCover = 4;
    const int finest = std::min(int(view_.maxZoom()), cell.zoom + settings_.maxChildSearch);
    int found = 0;
    for (int level = cell.zoom + 1; level <= finest; ++level) {
        const QList<TileCell> children = cell.children(level);
        for (const TileCell &child : children)
            found += ensureVisible(child.key());
        if (found == children.size())
            break;
    }
    return found >= fullCover;
}

bool TileWell::coverWithAncestor(const TileCell &cell, int firstLevel)
{
    if (settings_.maxParentSearch <= 1)
        return false;
    const int coarsest = std::max(int(view_.minZoom()), cell.zoom - settings_.maxParentSearch);
    for (int level = firstLevel; level >= coarsest; --level) {
        const TileCell ancestor = cell.parent(level);
        // Another tile of this pass has looked there, and further up.
        if (searchedAncestors_.contains(ancestor.key()))
            return false;
        if (searchAncestor(ancestor, cell.zoom - level < settings_.maxParentLoad))
            return true;
    }
    return false;
}

/// Looks for each ancestor once a pass. With \a load, one that is not cached is requested.
bool TileWell::searchAncestor(const TileCell &ancestor, bool load)
{
    const QString key = ancestor.key();
    if (searchedAncestors_.contains(key))
        return false;
    searchedAncestors_.insert(key);
    if (ensureVisible(key))
        return true;
    if (load)
        visibleTiles_.append(requestLoad(ancestor));
    return false;
}

/// Shows the cached tile of \a key, if there is one.
bool TileWell::ensureVisible(const QString &key)
{
    const TilePtr tile = painter_->getTileFromCache(key);
    if (!tile)
        return false;
    if (!tiles_.contains(key)) {
        place(tile);
        tilePainted(*tile);
    }
    if (!visibleTiles_.contains(tile))
        visibleTiles_.append(tile);
    return true;
}

} // namespace gravlo
