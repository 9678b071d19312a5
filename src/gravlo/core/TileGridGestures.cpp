/*
 * Turns presses, moves and releases on the surface into pans, and brackets pans and zooms with
 * start and stop events. A press records the pointer and opens a pan, moves shift the matrix, and
 * the release closes the pan. A pan opened by code uses the same start state, but blocks new drags
 * until it is done.
 */
#include "gravlo/core/TileGrid.h"

#include "gravlo/util/Matrix.h"
#include "platform/Surface.h"

namespace gravlo {

using pelorin::Surface;

void TileGrid::followPointer()
{
    connect(&use_.surface, &Surface::pressed, this, [this](QPointF point) {
        if (!pannedByCode_ && takesPointerAt(point) && !(isPressTaken && isPressTaken(point)))
            mousePressed(point);
    });
    connect(&use_.surface, &Surface::moved, this, &TileGrid::mouseDragged);
    connect(&use_.surface, &Surface::released, this, &TileGrid::mouseReleased);
    // A pointer that leaves during a drag ends it as a release does, with a direct render pass
    // instead of a requested one.
    connect(&use_.surface, &Surface::pointerLeft, this, [this] {
        if (!pmouse_)
            return;
        mouseReleased();
        onRender();
    });
}

bool TileGrid::takesPointerAt(QPointF point)
{
    return window() && isEnabled() && pelorin::View(this).isHit(point);
}

void TileGrid::mousePressed(QPointF point)
{
    pmouse_ = point;
    prepareForPanning(true);
}

void TileGrid::mouseDragged(QPointF point)
{
    // The exchange stores the new point and yields the old, so a move from (10, 10) to (14, 9)
    // shifts by (4, -1).
    if (pmouse_)
        stepMatrix(getMatrix() * translation(point - std::exchange(*pmouse_, point)));
}

void TileGrid::mouseReleased()
{
    // Without a drag there is nothing to close. A pan opened by code clears the pointer, so a late
    // release leaves that pan open.
    if (!std::exchange(pmouse_, std::nullopt))
        return;
    donePanning();
    markDirty();
}

void TileGrid::prepareForPanning(bool dragging)
{
    if (panning())
        donePanning();
    // A drag that ran on would close this pan at its release.
    if (!dragging)
        pmouse_.reset();
    pannedByCode_ = !dragging;
    startPan_ = view_.centerCoordinate();
    emit mapEvent(MapEvent(MapEvent::START_PANNING));
}

void TileGrid::donePanning()
{
    pannedByCode_ = false;
    startPan_.reset();
    emit mapEvent(MapEvent(MapEvent::STOP_PANNING));
}

void TileGrid::prepareForZooming()
{
    if (zooming())
        doneZooming();
    startZoom_ = zoomLevel();
    emit mapEvent(MapEvent(MapEvent::START_ZOOMING, zoomLevel()));
}

void TileGrid::doneZooming()
{
    // Sent before the start level is cleared, because zoomEvent() measures the delta from it.
    emit mapEvent(zoomEvent(MapEvent::STOP_ZOOMING));
    startZoom_.reset();
}

void TileGrid::announceMotion(bool boundsEnforced)
{
    if (!panning() && !zooming()) {
        if (boundsEnforced || std::exchange(matrixChanged_, false))
            emit changed();
        return;
    }
    // The offset is the total since the pan began, not the last step: where the starting centre
    // lies now, less the view's centre.
    if (panning())
        emit mapEvent(MapEvent(MapEvent::PANNED, view_.coordinatePoint(*startPan_) - view_.center()));
    if (zooming())
        emit mapEvent(zoomEvent(MapEvent::ZOOMED_BY));
}

MapEvent TileGrid::zoomEvent(MapEvent::Type type) const
{
    MapEvent event(type);
    event.zoomLevel = zoomLevel();
    event.zoomDelta = zoomLevel() - startZoom_.value_or(-1);
    return event;
}

} // namespace gravlo
