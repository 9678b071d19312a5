#pragma once

#include "gravlo/core/DebugField.h"
#include "gravlo/core/TileWell.h"
#include "gravlo/core/Viewport.h"

namespace gravlo {

/// The tile layer of a map. It owns the view's matrix, pans it by drags, and brackets pans and zooms
/// with events.
///
/// A change only marks the grid dirty. The work is done in a render pass, which follows once for all
/// the changes of one turn, before the surface is drawn again. A change that would leave the matrix or
/// the size NaN or infinite is ignored.
class TileGrid final : public QQuickItem
{
    Q_OBJECT

public:
    TileGrid(const MapServices &use, QSizeF size, bool draggable, std::shared_ptr<IMapProvider> provider);
    ~TileGrid() override;

    TileSettings settings;
    /// Each render pass keeps the view within the zoom range and the world.
    bool enforceBoundsEnabled = true;
    /// Says whether a view above the grid takes a press at a surface point for itself.
    std::function<bool(QPointF)> isPressTaken;

    const Viewport &view() const { return view_; }
    const TileWell &well() const { return well_; }
    const ITilePainter &tilePainter() const { return *tilePainter_; }
    DebugField &debugField() { return debugField_; }

    const std::shared_ptr<IMapProvider> &mapProvider() const { return provider_; }
    /// Drops all tiles, and the old painter with its requests.
    void setMapProvider(std::shared_ptr<IMapProvider> provider);
    void setTileClass(TileClass tileClass);
    /// For a provider's own painter: shows a tile that it has finished.
    void tilePainted(Tile &tile) { well_.tilePainted(tile); }

    /// Points are in the space of \a context; without one, in the grid's.
    QPointF coordinatePoint(const Coordinate &coordinate, const QQuickItem *context = nullptr) const;
    Coordinate pointCoordinate(QPointF point, const QQuickItem *context = nullptr) const;

    QTransform getMatrix() const { return view_.worldMatrix(); }
    /// The next pass outside pans and zooms announces it with changed().
    void setMatrix(const QTransform &matrix);
    /// As setMatrix(), but unannounced: one step of a drag or an animation.
    void stepMatrix(const QTransform &matrix);
    /// Puts \a coordinate at the centre, at its own zoom and without rotation.
    void resetTiles(const Coordinate &coordinate);
    /// Keeps the centre, and renders at once.
    void resizeTo(QSizeF size);
    double zoomLevel() const { return view_.zoomLevel(); }
    /// Both zoom about the centre; outside a zoom, within one of their own.
    void setZoomLevel(double zoomLevel);
    void setViewScale(double scale);

    bool draggable() const { return draggable_; }
    bool panning() const { return startPan_.has_value(); }
    bool zooming() const { return startZoom_.has_value(); }
    /// Closes an open pan first. No drag runs or starts until the pan is done, unless \a dragging.
    void prepareForPanning(bool dragging = false);
    void donePanning();
    /// Closes an open zoom first.
    void prepareForZooming();
    void doneZooming();

    /// The user can see the grid at a surface point, and it is enabled.
    bool takesPointerAt(QPointF point);
    /// The steps of a drag, in surface pixels. The grid hears them from the surface by itself.
    void mousePressed(QPointF point);
    void mouseDragged(QPointF point);
    void mouseReleased();

    /// Asks for a render pass. One that finds the grid clean only sends RENDERED.
    void requestRender();
    void onRender();

signals:
    void mapEvent(const gravlo::MapEvent &event);
    /// Outside pans and zooms, the bounds or setMatrix() have changed the matrix.
    void changed();
    /// The painter's.
    void progress(int loaded, int total);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void followPointer();
    void choosePainter();
    void markDirty();
    bool enforceBounds();
    void announceMotion(bool boundsEnforced);
    MapEvent zoomEvent(MapEvent::Type type) const;

    MapServices use_;
    const bool draggable_;
    Viewport view_;
    TileWell well_{view_, settings, *this};
    std::shared_ptr<IMapProvider> provider_;
    std::unique_ptr<TilePainter> ownPainter_;
    ITilePainter *tilePainter_ = nullptr;
    DebugField debugField_;
    pelorin::Timer renderTimer_;
    bool dirty_ = false;
    bool matrixChanged_ = false;

    /// The centre when the open pan began, and the zoom level when the open zoom did.
    std::optional<Coordinate> startPan_;
    std::optional<double> startZoom_;
    /// Where the pointer last was, during a drag.
    std::optional<QPointF> pmouse_;
    bool pannedByCode_ = false;
};

} // namespace gravlo
