/*
 * Keeps the markers in step with the map, cheaply while it moves and by a full layout when it has
 * rendered. Map events move or scale the layer, or mark it dirty; RENDERED and RESIZED then run
 * updateClips(), which anchors the layer at the view's centre and has updateClip() place each
 * marker and put it on display or take it off. Newly shown markers lead to a delayed sort, which
 * restacks those on display.
 */
#include "gravlo/overlays/MarkerClip.h"

#include "gravlo/Map.h"
#include "gravlo/util/Matrix.h"

#include <cmath>

namespace gravlo {
namespace {

using namespace std::chrono_literals;

constexpr auto sortDelay = 50ms;

} // namespace

void MarkerClip::onMapEvent(const MapEvent &event)
{
    switch (event.type) {
    case MapEvent::PANNED:
        return drawCoord ? followPan() : markDirty();
    case MapEvent::ZOOMED_BY:
        return onZoomedBy();
    case MapEvent::EXTENT_CHANGED:
    case MapEvent::STOP_PANNING:
    case MapEvent::STOP_ZOOMING:
        return markDirty();
    case MapEvent::MAP_PROVIDER_CHANGED:
        return onMapProviderChanged();
    case MapEvent::RESIZED:
        moveOrigin(map.grid.view().center());
        markDirty();
        [[fallthrough]];
    case MapEvent::RENDERED:
        return updateClips();
    default:
        return;
    }
}

void MarkerClip::onZoomedBy()
{
    // drawCoord is tested before zoomSinceLayout(), which dereferences it. With a tolerance of 4
    // and a layout made at zoom 10, zoom 13 still scales the layer, while zoom 14 asks for a new
    // layout.
    if (scaleZoom && drawCoord && std::abs(zoomSinceLayout()) < zoomTolerance)
        followZoom();
    else
        markDirty();
}

void MarkerClip::onMapProviderChanged()
{
    const QString geometry = map.getMapProvider()->geometry();
    if (std::exchange(previousGeometry_, geometry) != geometry)
        resetCoordinates();
    else
        markPinsChanged(); // Its tiles may be of another size.
}

void MarkerClip::itemChange(ItemChange change, const ItemChangeData &data)
{
    Overlay::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        markDirty();
        updateClips();
    }
}

void MarkerClip::updateClips()
{
    // The suspension is tested first, so that dirty stays set and the layout remains due until
    // vantuPan is off.
    if (vantuPan || !std::exchange(dirty, false))
        return;
    anchorAtCenter();
    const std::pair view(map.grid.getMatrix(), map.getSize());
    if (std::exchange(laidOutFor_, view) == view)
        return;
    bool added = false;
    for (QQuickItem *marker : std::as_const(markers_))
        added |= updateClip(marker);
    if (added)
        requestSort(true);
}

bool MarkerClip::updateClip(QQuickItem *marker)
{
    // In a hidden map every marker counts as hidden, yet must lie right when the map is shown again.
    if (!hasMarker(marker) || (isVisible() && !marker->isVisible()))
        return false;
    Pin &pin = pins_[marker];
    if (wrapMarkers_)
        wrapIntoExtent(pin);
    const QPointF position = snapped(map.grid.coordinatePoint(pin.coordinate, this));
    // A NaN or infinite position is not applied. It also fails markerInBounds(), so such a marker
    // is taken off display.
    if (isFinite(position))
        marker->setPosition(position);

    const bool wasShown = marker->parentItem() == this;
    const bool shown = markerInBounds(position);
    if (shown != wasShown)
        marker->setParentItem(shown ? this : nullptr);
    return shown && !wasShown;
}

void MarkerClip::wrapIntoExtent(Pin &pin) const
{
    constexpr double turn = Location::MAX_LON - Location::MIN_LON;
    const MapExtent extent = map.getExtent();
    if (extent.contains(pin.location))
        return;
    // With a turn of 360 and an extent from 170 to 190, a longitude of -175 lies 345 short of the
    // west edge and moves up one turn, to 185. If no copy falls inside, the pin keeps its
    // location.
    Location shifted = pin.location;
    if (shifted.lon < extent.west)
        shifted.lon += turn * std::ceil((extent.west - shifted.lon) / turn);
    if (shifted.lon > extent.east)
        shifted.lon -= turn * std::ceil((shifted.lon - extent.east) / turn);
    if (extent.contains(shifted))
        pin = pinAt(shifted);
}

bool MarkerClip::markerInBounds(QPointF position) const
{
    return std::abs(position.x()) < reach().right() && std::abs(position.y()) < reach().bottom();
}

QPointF MarkerClip::snapped(QPointF point) const
{
    return snapToPixels ? roundHalfUp(point) : point;
}

void MarkerClip::requestSort(bool resort)
{
    sortTimer_.start(sortDelay, [this, resort] { sortMarkers(resort); });
}

void MarkerClip::sortMarkers(bool resort)
{
    if (resort && markerSortFunction)
        std::ranges::stable_sort(markers_, markerSortFunction);
    const QQuickItem *beneath = nullptr;
    for (QQuickItem *marker : std::as_const(markers_)) {
        // Only siblings can be stacked against each other, and a marker off display is no child of
        // this layer.
        if (marker->parentItem() != this)
            continue;
        if (beneath)
            marker->stackAfter(beneath);
        beneath = marker;
    }
}

} // namespace gravlo
