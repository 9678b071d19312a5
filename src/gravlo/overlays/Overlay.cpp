/*
 * Lets a layer follow its map between layouts: anchorAtCenter() records the view's centre in
 * drawCoord, and followPan() and followZoom() work out the layer's position and scale from it.
 */
#include "gravlo/overlays/Overlay.h"

#include "gravlo/Map.h"

#include <cmath>

namespace gravlo {

Overlay::Overlay(Map &map)
    : QQuickItem(&map)
    , map(map)
{
    // Scaling must leave the origin in place, since the contents are laid out around it.
    setTransformOrigin(TopLeft);
    setPosition(map.grid.view().center());
    connect(&map, &Map::mapEvent, this, &Overlay::onMapEvent);
}

void Overlay::markDirty()
{
    dirty = true;
    map.grid.requestRender();
}

void Overlay::anchorAtCenter()
{
    drawCoord = map.grid.view().centerCoordinate();
    moveOrigin(map.grid.view().center());
    setScale(1);
}

void Overlay::followPan()
{
    moveOrigin(map.grid.coordinatePoint(*drawCoord));
}

void Overlay::followZoom()
{
    // Each level doubles the scale: a layer laid out at zoom 10 has scale 2 at zoom 11.
    setScale(std::exp2(zoomSinceLayout()));
}

double Overlay::zoomSinceLayout() const
{
    return map.grid.zoomLevel() - drawCoord->zoom;
}

QRectF Overlay::reach() const
{
    return {QPointF(-map.getWidth(), -map.getHeight()), map.getSize() * 2};
}

} // namespace gravlo
