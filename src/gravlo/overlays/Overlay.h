#pragma once

#include "gravlo/core/Coordinate.h"

#include <QQuickItem>

namespace gravlo {

class Map;
struct MapEvent;

/// The base of the layers that pin things to locations, as the topmost child of their map.
///
/// A layer lays its contents out around an origin at the view's centre. Until the next layout it
/// follows the map cheaply, by moving that origin and scaling itself.
class Overlay : public QQuickItem
{
protected:
    explicit Overlay(Map &map);

    virtual void onMapEvent(const MapEvent &event) = 0;
    virtual void moveOrigin(QPointF origin) { setPosition(origin); }

    /// Asks for a render pass, at whose RENDERED the layer is to do its work.
    void markDirty();
    /// Begins a layout: the origin goes to the view's centre, at scale 1.
    void anchorAtCenter();
    /// These three need a layout before them.
    void followPan();
    void followZoom();
    double zoomSinceLayout() const;
    /// Twice the map's size around the origin; what lies beyond is not drawn.
    QRectF reach() const;

    Map &map;
    /// The map's centre at the last layout.
    std::optional<Coordinate> drawCoord;
    bool dirty = false;
};

} // namespace gravlo
