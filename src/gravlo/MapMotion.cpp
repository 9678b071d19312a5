/*
 * Moves the map's grid for calls, double clicks and wheel turns, either at once or through the
 * shared animation_. Each move changes the matrix between the grid's prepareFor and done calls; an
 * animated one leaves the done calls to its end callback. Factors multiply the present matrix on
 * the right, so they act in surface units. enforceToRestore_ holds the grid's bounds setting while
 * a matrix tween has it switched off.
 */
#include "gravlo/Map.h"

#include "gravlo/util/Matrix.h"
#include "platform/Surface.h"

#include <cmath>

namespace gravlo {
namespace {

using namespace std::chrono_literals;
using pelorin::Surface;
using pelorin::Tween;

constexpr auto zoomTime = 300ms;

} // namespace

void Map::panBy(double dx, double dy)
{
    if (grid.panning() || grid.zooming())
        return;
    grid.prepareForPanning();
    grid.stepMatrix(grid.getMatrix() * translation({dx, dy}));
    grid.donePanning();
}

void Map::zoomBy(int steps)
{
    if (grid.panning())
        return;
    // Rounding goes the way of the step, so the zoom aims at a whole level before the limit
    // applies: from 3.4, one step in gives 5 and one step out gives 2.
    const double level = grid.zoomLevel() + steps;
    const double target = grid.view().limitZoom(steps < 0 ? std::floor(level) : std::ceil(level));
    if (!issmooth)
        return grid.setZoomLevel(target);

    restoreBounds();
    grid.prepareForZooming();
    animation_.start(
        {.from = grid.zoomLevel(), .to = target, .duration = zoomTime},
        [this](double zoom) { grid.setZoomLevel(zoom); }, [this] { grid.doneZooming(); });
}

void Map::zoomByAbout(double steps, Pivot point)
{
    const QTransform target = grid.getMatrix() * about(orCenter(point), scaling(limitedFactor(steps)));
    prepareForZoomingAndPanning();
    if (issmooth)
        return tweenToMatrix(target);
    grid.setMatrix(target);
    grid.doneZooming();
    grid.donePanning();
}

void Map::panAndZoomBy(double factor, const Location &location, Pivot point)
{
    // Read from left to right: the location's present point goes to the origin, is scaled there
    // and is set down on the pivot. A factor of 4 counts as 2 steps for the limit.
    const QTransform move = translation(-locationPoint(location)) * scaling(limitedFactor(std::log2(factor)))
                            * translation(orCenter(point));
    prepareForZoomingAndPanning();
    grid.setMatrix(grid.getMatrix() * move);
    grid.donePanning();
    grid.doneZooming();
}

/// Left to itself, the grid would take an excess back about its corner, and so move the view.
double Map::limitedFactor(double steps) const
{
    // At zoom 17, two steps that limitZoom() cuts back to 18 give a factor of 2, not 4.
    return std::exp2(grid.view().limitZoom(grid.zoomLevel() + steps) - grid.zoomLevel());
}

double Map::getRotation() const
{
    // This is the direction of the map's y axis in radians, so an unrotated map yields pi/2 rather
    // than 0.
    const QTransform matrix = grid.getMatrix();
    return std::atan2(matrix.m22(), matrix.m21());
}

void Map::rotateByAbout(double angle, Pivot point)
{
    prepareForZoomingAndPanning();
    grid.setMatrix(grid.getMatrix() * about(orCenter(point), QTransform().rotateRadians(angle)));
    grid.doneZooming();
    grid.donePanning();
}

void Map::tweenToMatrix(QTransform matrix)
{
    prepareForZoomingAndPanning();
    // An earlier tween may still have the bounds switched off. Restoring them first lets the next
    // line save the real setting instead of that tween's false.
    restoreBounds();
    enforceToRestore_ = std::exchange(grid.enforceBoundsEnabled, false);
    grid.view().enforceBoundsOnMatrix(matrix);
    const auto motion = std::exchange(isverysmooth, false) ? Tween::Motion{.duration = isverysmoothduration,
                                                                           .easing = QEasingCurve::InOutQuad}
                                                           : Tween::Motion{.duration = zoomTime};
    const auto step = [this, from = grid.getMatrix(), matrix](double progress) {
        grid.stepMatrix(interpolate(from, matrix, progress));
    };
    animation_.start(motion, step, [this] { panAndZoomComplete(); });
}

void Map::prepareForZoomingAndPanning()
{
    grid.prepareForZooming();
    grid.prepareForPanning();
}

void Map::panAndZoomComplete()
{
    restoreBounds();
    grid.donePanning();
    grid.doneZooming();
}

void Map::restoreBounds()
{
    if (const std::optional<bool> saved = std::exchange(enforceToRestore_, std::nullopt))
        grid.enforceBoundsEnabled = *saved;
}

void Map::followPointer()
{
    grid.isPressTaken = [this](QPointF point) { return markerClip.hasMarkerAt(point); };
    connect(&use_.surface, &Surface::doubleClicked, this,
            [this](QPointF point, Qt::KeyboardModifiers modifiers) {
                if (doubleClickEnabled && grid.takesPointerAt(point))
                    emit doubleClicked(point, modifiers);
            });
    connect(&use_.surface, &Surface::wheelTurned, this, [this](QPointF point, double notches) {
        if (grid.takesPointerAt(point))
            emit wheelTurned(point, notches);
    });
}

// Shift wins over Control. With no zoom left in the wanted direction, the clicked point moves to
// the centre instead: a click at (300, 100) with the centre at (400, 300) pans by (100, 200).
void Map::onDoubleClick(QPointF surfacePoint, Qt::KeyboardModifiers modifiers)
{
    if (!grid.draggable())
        return;
    // A double click comes while its second press is still down, and that has begun a drag.
    grid.mouseReleased();
    const QPointF point = grid.mapFromScene(surfacePoint);
    const Viewport &view = grid.view();
    const bool out = modifiers.testFlag(Qt::ShiftModifier);
    if (!out && modifiers.testFlag(Qt::ControlModifier))
        panAndZoomIn(pointLocation(point));
    else if (out ? view.zoomLevel() > view.minZoom() : view.zoomLevel() < view.maxZoom())
        zoomByAbout(out ? -1 : 1, point);
    else
        panBy(view.center().x() - point.x(), view.center().y() - point.y());
}

void Map::onMouseWheel(QPointF surfacePoint, double notches)
{
    const pelorin::Millis now = use_.frames.clock().sinceLaunch();
    if (now - previousWheelEvent_ <= minMouseWheelInterval)
        return;
    // A turn of zero starts the interval too, while a dropped turn does not prolong it. Only the
    // sign of notches counts, so an accepted turn asks for one level.
    previousWheelEvent_ = now;
    if (notches != 0)
        zoomByAbout(notches > 0 ? 1 : -1, mapFromScene(surfacePoint));
}

} // namespace gravlo
