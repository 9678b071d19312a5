#pragma once

#include "gravlo/events/MarkerEvent.h"
#include "gravlo/overlays/Overlay.h"
#include "platform/Clock.h"

#include <QTransform>

namespace gravlo {

/// A layer of marker views, each pinned to a location by its top left corner. Only those within its
/// reach are its children, and those lower on the screen lie above those higher up.
///
/// Markers stay their owners'; one that is destroyed leaves the layer by itself.
class MarkerClip : public Overlay
{
    Q_OBJECT

public:
    /// True when the first marker is to lie beneath the second.
    using MarkerOrder = std::function<bool(const QQuickItem *, const QQuickItem *)>;

    static constexpr double DEFAULT_ZOOM_TOLERANCE = 4;
    static bool sortMarkersByYPosition(const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); }

    MarkerClip(Map &map, pelorin::Clock &clock);

    /// Follows a zoom by scaling the layer, while it is less than `zoomTolerance` levels from the layout.
    bool scaleZoom = false;
    double zoomTolerance = DEFAULT_ZOOM_TOLERANCE;
    /// Suspends the layout; the layer still follows the map as a whole.
    bool vantuPan = false;
    bool snapToPixels = false;
    /// Makes no difference: the scene graph moves the layer without redrawing its markers anyway.
    bool autoCache = false;
    /// Without one, markers keep the order in which they were attached.
    MarkerOrder markerSortFunction = sortMarkersByYPosition;

    bool wrapMarkers() const { return wrapMarkers_; }
    /// Shows a marker outside the map's extent in another copy of the world, if it is inside there.
    void setWrapMarkers(bool wrap);

    /// Does nothing without a marker, or with one that is attached.
    void attachMarker(QQuickItem *marker, const Location &location);
    void setMarkerLocation(QQuickItem *marker, const Location &location);
    /// The marker attached last under that object name, or null.
    QQuickItem *getMarker(const QString &name) const { return markersByName_.value(name); }
    std::optional<Location> getMarkerLocation(const QQuickItem *marker) const;
    bool hasMarker(const QQuickItem *marker) const { return pins_.contains(marker); }
    int getMarkerCount() const { return int(markers_.size()); }
    bool hasMarkerAt(QPointF surfacePoint) const;
    void removeMarker(const QString &name) { removeMarkerObject(getMarker(name)); }
    void removeMarkerObject(QQuickItem *marker);
    void removeAllMarkers();

    /// Lays out all markers, if that is due.
    void updateClips();
    /// Lays out one. True when that newly put it on display.
    bool updateClip(QQuickItem *marker);
    /// Projects every location anew, with the map's present provider.
    void resetCoordinates();
    /// Restacks the markers in their list's order, with \a resort after sorting that list.
    void sortMarkers(bool resort = false);

signals:
    void markerEvent(const gravlo::MarkerEvent &event);

protected:
    void onMapEvent(const MapEvent &event) override;
    void moveOrigin(QPointF origin) override { setPosition(snapped(origin)); }
    void itemChange(ItemChange change, const ItemChangeData &data) override;

    /// A burst of requests makes one sort, shortly after the last.
    void requestSort(bool resort = false);
    bool markerInBounds(QPointF position) const;
    /// For a subclass to connect to its markers.
    void onMarkerClick(QQuickItem *marker) { announce(MarkerEvent::MARKER_CLICK, marker); }
    void onMarkerRollOver(QQuickItem *marker) { announce(MarkerEvent::MARKER_ROLL_OVER, marker); }
    void onMarkerRollOut(QQuickItem *marker) { announce(MarkerEvent::MARKER_ROLL_OUT, marker); }

private:
    struct Pin {
        Location location;
        Coordinate coordinate;
    };

    Pin pinAt(const Location &location) const;
    void wrapIntoExtent(Pin &pin) const;
    QPointF snapped(QPointF point) const;
    void forget(QQuickItem *marker);
    void markPinsChanged();
    void onZoomedBy();
    void onMapProviderChanged();
    void announce(MarkerEvent::Type type, QQuickItem *marker);

    QList<QQuickItem *> markers_;
    QHash<const QQuickItem *, Pin> pins_;
    QHash<QString, QQuickItem *> markersByName_;
    /// The matrix and size for which the markers lie right; none when a pin has changed since.
    std::optional<std::pair<QTransform, QSizeF>> laidOutFor_;
    QString previousGeometry_;
    bool wrapMarkers_ = false;
    pelorin::Timer sortTimer_;
};

} // namespace gravlo
