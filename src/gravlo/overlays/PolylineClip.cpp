/*
 * Draws all lines of the layer into one picture and keeps it aligned with the map. A change to the
 * lines or a jump of the map marks the layer dirty; the next RENDERED anchors it, turns each line
 * into a stroke of clipped segments in the layer's space, and paints the strokes. In between,
 * panning moves the layer and zooming scales it, with a repaint from the same strokes if a line is
 * to keep its thickness.
 */
#include "gravlo/overlays/PolylineClip.h"

#include "gravlo/Map.h"
#include "gravlo/util/LineClipping.h"
#include "gravlo/util/Matrix.h"

#include <QPainter>

namespace gravlo {
namespace {

/// What every graphics driver takes as one texture.
constexpr QRectF largestDrawing(-4096, -4096, 8192, 8192);

QPen penOf(const Polyline &polyline)
{
    // The constructor ignores the alpha bits of lineColor, so opacity comes from lineAlpha alone,
    // held between 0 and 1.
    QColor colour(polyline.lineColor);
    colour.setAlphaF(float(qBound(0.0, polyline.lineAlpha, 1.0)));
    QPen pen(colour, polyline.lineThickness, Qt::SolidLine, polyline.caps, polyline.joints);
    pen.setMiterLimit(polyline.miterLimit);
    return pen;
}

} // namespace

PolylineClip::PolylineClip(Map &map)
    : Overlay(map)
{
    stackAfter(&map.grid);
    // This sets drawCoord, so that followPan() and followZoom() may dereference it from the first
    // map event on.
    anchorAtCenter();
    markDirty();
}

void PolylineClip::addPolyline(const Polyline &polyline)
{
    // List iterators stay valid while other lines come and go, so the hash can hold them. For a
    // repeated id the hash moves on to the new line, and the earlier one stays in the list.
    polylinesByName_.insert(polyline.id, polylines_.insert(polylines_.end(), polyline));
    markDirty();
}

const Polyline *PolylineClip::getPolyline(const QString &id) const
{
    return polylinesByName_.contains(id) ? &*polylinesByName_.value(id) : nullptr;
}

void PolylineClip::removePolyline(const QString &id)
{
    if (!polylinesByName_.contains(id))
        return;
    polylines_.erase(polylinesByName_.take(id));
    markDirty();
}

void PolylineClip::removePolylines()
{
    polylinesByName_.clear();
    polylines_.clear();
    markDirty();
}

void PolylineClip::updatePolylines()
{
    if (!std::exchange(dirty, false))
        return;
    // The strokes are computed in the layer's space, so its origin and scale must be settled
    // first.
    anchorAtCenter();
    strokes_.clear();
    for (const Polyline &polyline : polylines_)
        strokes_.append(strokeOf(polyline));
    paintStrokes();
}

void PolylineClip::updatePolyline(const Polyline &polyline)
{
    strokes_.append(strokeOf(polyline));
    paintStrokes();
}

void PolylineClip::killPolylineListeners()
{
    map.disconnect(this);
}

void PolylineClip::onMapEvent(const MapEvent &event)
{
    switch (event.type) {
    case MapEvent::PANNED:
        return followPan();
    case MapEvent::ZOOMED_BY:
        return onZoomedBy();
    // A jump may go anywhere, and the drawing ends at the layer's reach.
    case MapEvent::EXTENT_CHANGED:
    case MapEvent::MAP_PROVIDER_CHANGED:
    case MapEvent::STOP_PANNING:
    case MapEvent::STOP_ZOOMING:
        return markDirty();
    case MapEvent::RESIZED:
        markDirty();
        [[fallthrough]];
    case MapEvent::RENDERED:
        return updatePolylines();
    default:
        return;
    }
}

void PolylineClip::onZoomedBy()
{
    if (!scaleZoom)
        return markDirty();
    // The scale is set before any repaint, because scaledPen() divides by it.
    followZoom();
    if (std::ranges::any_of(strokes_, &Stroke::keepsThickness))
        paintStrokes();
}

PolylineClip::Stroke PolylineClip::strokeOf(const Polyline &polyline) const
{
    Stroke stroke{penOf(polyline), polyline.scaleMode == Polyline::ScaleMode::None};
    // The NaN start makes the first segment invalid, so drawing begins with the second point. A
    // point that cannot be projected breaks the line in the same way: of A, bad, B, C only the
    // segment from B to C remains.
    QPointF previous(qQNaN(), qQNaN());
    for (const Location &location : polyline.locationsArray) {
        const QPointF exact = map.locationPoint(location, this);
        const QPointF point = polyline.pixelHinting ? roundHalfUp(exact) : exact;
        const QLineF segment(std::exchange(previous, point), point);
        if (!isFinite(segment.p1()) || !isFinite(segment.p2()))
            continue;
        if (const std::optional<QLineF> clipped = clipLineToRect(segment, reach()))
            stroke.segments.append(*clipped);
    }
    return stroke;
}

QPen PolylineClip::scaledPen(const Stroke &stroke) const
{
    QPen pen = stroke.pen;
    // At scale 2 a pen of 3 becomes 1.5 in the layer's space, which is 3 pixels again on screen.
    if (stroke.keepsThickness)
        pen.setWidthF(pen.widthF() / scale());
    return pen;
}

QRect PolylineClip::drawnArea() const
{
    QRectF area;
    for (const Stroke &stroke : strokes_) {
        // A pen of 3 gives a margin of 4 on each side, room for its caps and for smoothed edges.
        // It also gives height to the flat rectangle of a level segment.
        const QMarginsF margins = QMarginsF() + (scaledPen(stroke).widthF() + 1);
        for (const QLineF &segment : stroke.segments)
            area |= QRectF(segment.p1(), segment.p2()).normalized() + margins;
    }
    return (area & reach() & largestDrawing).toAlignedRect();
}

void PolylineClip::paintStrokes()
{
    const QRect area = drawnArea();
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    // The picture is null when there is nothing to draw, or when its memory could not be had.
    if (!picture.isNull()) {
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shifts the area's corner to the picture's first pixel; setPosition() below makes up for
        // it in the layer.
        painter.translate(-area.topLeft());
        for (const Stroke &stroke : std::as_const(strokes_)) {
            painter.setPen(scaledPen(stroke));
            painter.drawLines(stroke.segments);
        }
    }
    drawing_.setPosition(area.topLeft());
    drawing_.setPicture(picture);
}

} // namespace gravlo
