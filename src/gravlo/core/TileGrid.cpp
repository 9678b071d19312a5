/*
 * Ties a view, a well of tiles and a tile painter together into one item that draws a provider's
 * map. Changes to the matrix go through stepMatrix(), which marks the grid dirty and requests a
 * render; requests made before that pass share it. onRender() then corrects the bounds, announces
 * the motion and fills the well, in that order, so that tiles are chosen for the final matrix.
 */
#include "gravlo/core/TileGrid.h"

#include "gravlo/mapproviders/ProviderRules.h"
#include "gravlo/util/Matrix.h"

#include <cmath>

namespace gravlo {

TileGrid::TileGrid(const MapServices &use, QSizeF size, bool draggable,
                   std::shared_ptr<IMapProvider> provider)
    : use_(use)
    , draggable_(draggable)
    , debugField_(use.frames, *this)
    , renderTimer_(use.frames.clock())
{
    // The rules have to be read here, before the provider is moved away.
    if (!ProviderRules::of(*provider).covered)
        settings.maxParentSearch = settings.maxChildSearch = 0;
    setMapProvider(std::move(provider));
    view_.setSize(size);
    setSize(view_.size());
    setClip(true);
    debugField_.moveToCorner();
    if (draggable)
        followPointer();
}

TileGrid::~TileGrid()
{
    // A provider's own painter may live on, but not its work for this grid.
    tilePainter_->disconnect(this);
    well_.clearEverything();
}

void TileGrid::setMapProvider(std::shared_ptr<IMapProvider> provider)
{
    if (tilePainter_)
        tilePainter_->disconnect(this);
    // The well is emptied while the old painter still exists, because choosePainter() destroys it
    // if the grid owns it.
    well_.clearEverything();
    provider_ = std::move(provider);
    choosePainter();
    view_.calculateBounds(*provider_);
    markDirty();
}

void TileGrid::choosePainter()
{
    // A provider that supplies its own painter keeps it, and the grid only points to it. Otherwise
    // the grid makes and owns one, which needs provider_ to be set already.
    auto *supplier = dynamic_cast<ITilePainterOverride *>(provider_.get());
    ownPainter_ =
        supplier ? nullptr : std::make_unique<TilePainter>(use_, well_, provider_, well_.requestOrder());
    tilePainter_ = supplier ? &supplier->getTilePainter() : ownPainter_.get();
    well_.setPainter(*tilePainter_);

    connect(tilePainter_, &ITilePainter::progress, this, &TileGrid::progress);
    connect(tilePainter_, &ITilePainter::mapEvent, this, [this](const MapEvent &event) {
        if (event.type == MapEvent::ALL_TILES_LOADED)
            markDirty();
        emit mapEvent(event.clone());
    });
}

void TileGrid::setTileClass(TileClass tileClass)
{
    well_.clearEverything();
    tilePainter_->setTileClass(std::move(tileClass));
    markDirty();
}

QPointF TileGrid::coordinatePoint(const Coordinate &coordinate, const QQuickItem *context) const
{
    const QPointF point = view_.coordinatePoint(coordinate);
    return context ? mapToItem(context, point) : point;
}

Coordinate TileGrid::pointCoordinate(QPointF point, const QQuickItem *context) const
{
    return view_.pointCoordinate(context ? mapFromItem(context, point) : point);
}

void TileGrid::setMatrix(const QTransform &matrix)
{
    // stepMatrix() leaves this flag alone, so pans, zooms and animation steps do not raise it.
    matrixChanged_ = true;
    stepMatrix(matrix);
}

void TileGrid::stepMatrix(const QTransform &matrix)
{
    view_.setWorldMatrix(matrix);
    markDirty();
}

void TileGrid::resetTiles(const Coordinate &coordinate)
{
    // With tiles of 256, column 2 and row 1 at zoom 2 lie at (512, 256) once scaled by 4. A centre
    // of (400, 300) then needs a shift of (-112, 44).
    const QPointF place(view_.tileWidth() * coordinate.column, view_.tileHeight() * coordinate.row);
    stepMatrix(scaling(std::exp2(coordinate.zoom)) * translation(view_.center() - place));
}

void TileGrid::resizeTo(QSizeF size)
{
    const QPointF oldCenter = view_.center();
    if (!view_.setSize(size))
        return;
    setSize(size);
    debugField_.moveToCorner();
    // This keeps the same place in the middle: if the centre goes from (400, 300) to (500, 300),
    // the map shifts right by 100.
    stepMatrix(getMatrix() * translation(view_.center() - oldCenter));
    onRender();
}

void TileGrid::setZoomLevel(double zoomLevel)
{
    if (zoomLevel != view_.zoomLevel())
        setViewScale(std::exp2(zoomLevel));
}

void TileGrid::setViewScale(double scale)
{
    // Zero, infinity and NaN are refused, as they would spoil the matrix for every later step.
    if (scale == view_.scale() || !std::isnormal(scale))
        return;
    // Within a zoom already under way, such as an animation, the start and end belong to whoever
    // began it. Ending it here would cut it off at the first step.
    const bool ownZoom = !zooming();
    if (ownZoom)
        prepareForZooming();
    stepMatrix(getMatrix() * about(view_.center(), scaling(scale / view_.scale())));
    if (ownZoom)
        doneZooming();
}

void TileGrid::markDirty()
{
    dirty_ = true;
    requestRender();
}

void TileGrid::requestRender()
{
    // Not on the next frame: the step that an animation has just taken is to be drawn in this one.
    if (window() && !renderTimer_.isActive())
        renderTimer_.start({}, [this] { onRender(); });
}

void TileGrid::onRender()
{
    if (dirty_ && window()) {
        announceMotion(enforceBoundsEnabled && enforceBounds());
        well_.fillView();
        dirty_ = false;
    }
    // This pass serves all who have asked so far. What a listener changes from here on gets the next.
    renderTimer_.stop();
    emit mapEvent(MapEvent(MapEvent::RENDERED));
}

bool TileGrid::enforceBounds()
{
    QTransform matrix = getMatrix();
    if (!view_.enforceBoundsOnMatrix(matrix))
        return false;
    // The view is set directly, because the pass now running draws the result and needs no further
    // request.
    view_.setWorldMatrix(matrix);
    return true;
}

void TileGrid::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    if (data.window) {
        // Requests made without a window start no timer, so the grid catches up here at once. On
        // leaving, a pending render is dropped and a held press is released.
        markDirty();
        onRender();
    } else {
        renderTimer_.stop();
        mouseReleased();
    }
}

} // namespace gravlo
