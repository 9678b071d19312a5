/*
 * Keeps markers pinned to locations on a map and passes their events up to it. A pin pairs a
 * location with its coordinate under the current provider, so the coordinate has to be recomputed
 * when the geometry changes. Markers leave by removal or by their own destruction; both ways end
 * in forget(), which clears the list, the pins and the names together.
 */
#include "gravlo/overlays/MarkerClip.h"

#include "gravlo/Map.h"
#include "platform/View.h"

namespace gravlo {

MarkerClip::MarkerClip(Map &map, pelorin::Clock &clock)
    : Overlay(map)
    , previousGeometry_(map.getMapProvider()->geometry())
    , sortTimer_(clock)
{
    connect(this, &MarkerClip::markerEvent, &map, &Map::markerEvent);
}

void MarkerClip::attachMarker(QQuickItem *marker, const Location &location)
{
    if (!marker || hasMarker(marker))
        return;
    pins_.insert(marker, pinAt(location));
    markersByName_.insert(marker->objectName(), marker);
    markers_.append(marker);
    // Emitted while the marker is being destroyed, so the pointer serves only as a key from then
    // on.
    connect(marker, &QObject::destroyed, this, [this, marker] { forget(marker); });
    if (updateClip(marker))
        requestSort(true);
}

void MarkerClip::setMarkerLocation(QQuickItem *marker, const Location &location)
{
    if (!hasMarker(marker))
        return;
    pins_.insert(marker, pinAt(location));
    // A new location can change the order of the markers as well as their positions.
    sortMarkers();
    markPinsChanged();
}

std::optional<Location> MarkerClip::getMarkerLocation(const QQuickItem *marker) const
{
    return hasMarker(marker) ? std::optional(pins_.value(marker).location) : std::nullopt;
}

bool MarkerClip::hasMarkerAt(QPointF surfacePoint) const
{
    // Only current child items are asked, so an attached marker without this parent is not hit.
    return std::ranges::any_of(childItems(),
                               [=](QQuickItem *marker) { return pelorin::View(marker).isHit(surfacePoint); });
}

void MarkerClip::removeMarkerObject(QQuickItem *marker)
{
    if (!hasMarker(marker))
        return;
    // A marker that has been given another parent keeps it.
    if (marker->parentItem() == this)
        marker->setParentItem(nullptr);
    // The marker may outlive its removal, and its later destruction must not reach forget() again.
    disconnect(marker, &QObject::destroyed, this, nullptr);
    forget(marker);
}

void MarkerClip::removeAllMarkers()
{
    // Ends because each call takes the last marker off the list, which needs hasMarker() to hold
    // for every listed marker.
    while (!markers_.isEmpty())
        removeMarkerObject(markers_.last());
}

/// Does not touch \a marker, which may be dying.
void MarkerClip::forget(QQuickItem *marker)
{
    markers_.removeOne(marker);
    pins_.remove(marker);
    // Searched by value, because the name may have changed since attaching and cannot be asked of
    // a dying marker.
    markersByName_.removeIf([marker](const auto &entry) { return entry.value() == marker; });
}

void MarkerClip::setWrapMarkers(bool wrap)
{
    wrapMarkers_ = wrap;
    markPinsChanged();
    updateClips();
}

void MarkerClip::resetCoordinates()
{
    // The location is the lasting part of a pin; only the coordinate depends on the provider.
    for (Pin &pin : pins_)
        pin = pinAt(pin.location);
    markPinsChanged();
}

MarkerClip::Pin MarkerClip::pinAt(const Location &location) const
{
    return {location, map.getMapProvider()->locationCoordinate(location)};
}

void MarkerClip::markPinsChanged()
{
    // Clears the record of the last layout, so that the next one cannot take the moved pins for
    // unchanged.
    laidOutFor_.reset();
    markDirty();
}

void MarkerClip::announce(MarkerEvent::Type type, QQuickItem *marker)
{
    // An event for a marker that is not attached is dropped, as it has no location to report.
    if (const std::optional<Location> location = getMarkerLocation(marker))
        emit markerEvent({type, marker, *location});
}

} // namespace gravlo
