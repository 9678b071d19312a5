#pragma once

#include "gravlo/core/TileGrid.h"
#include "gravlo/overlays/MarkerClip.h"

namespace gravlo {

struct CenterZoom {
    Location center;
    double zoom = 0;
};

struct MapOptions {
    QSizeF size{320, 240};
    bool draggable = true;
    /// Without one, the road map whose address the build settings give.
    std::shared_ptr<IMapProvider> provider;
    /// What the map shows at first; without a value, the provider's whole world.
    std::variant<std::monostate, MapExtent, CenterZoom> view;
};

/// A slippy map: a tile grid under a marker layer. It shows as soon as it has a parent item on the
/// surface, and its item size is its view's.
///
/// It follows drags by itself. A screen that wants zooming connects doubleClicked() to onDoubleClick()
/// and wheelTurned() to onMouseWheel(); one that covers the map disables it meanwhile.
/// A listener that wants to end the map uses deleteLater().
///
/// Points are in the map's pixels, and a missing one means the view's centre.
class Map : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool issmooth MEMBER issmooth)

public:
    using Pivot = std::optional<QPointF>;

    explicit Map(const MapServices &use, const MapOptions &options = {});

    TileGrid grid;
    MarkerClip markerClip;

    /// The share of the view that one pan step moves.
    double panFraction = 0.333333333;
    /// Zooms are animated and tiles fade in.
    bool issmooth = true;
    /// The next matrix animation, and only that, is eased at both ends and takes `isverysmoothduration`.
    bool isverysmooth = false;
    pelorin::Millis isverysmoothduration{1000};
    pelorin::Millis minMouseWheelInterval{100};
    bool doubleClickEnabled = true;
    /// For the map's users; the engine does not read it.
    int maxParentSearchVantu = 5;

    void setExtent(const MapExtent &extent);
    void setCenterZoom(const Location &center, double zoom);
    void setCenter(const Location &center);
    void setZoom(double zoom);
    Coordinate extentCoordinate(const MapExtent &extent) const;
    /// The centre of \a locations, at the highest whole zoom at which they fit. A side of 0 is the map's.
    Coordinate locationsCoordinate(const QList<Location> &locations, double width = 0,
                                   double height = 0) const;
    MapExtent getExtent() const;
    CenterZoom getCenterZoom() const { return {getCenter(), grid.zoomLevel()}; }
    Location getCenter() const;
    /// Rounded down.
    int getZoom() const;

    QSizeF getSize() const { return grid.view().size(); }
    double getWidth() const { return getSize().width(); }
    double getHeight() const { return getSize().height(); }

    const std::shared_ptr<IMapProvider> &getMapProvider() const { return grid.mapProvider(); }
    /// Null means the default provider.
    void setMapProvider(const std::shared_ptr<IMapProvider> &provider);

    /// Points are in the space of \a context, when there is one.
    QPointF locationPoint(const Location &location, const QQuickItem *context = nullptr) const;
    Location pointLocation(QPointF point, const QQuickItem *context = nullptr) const;

    void panUp() { panBy(0, getHeight() * panFraction); }
    void panDown() { panBy(0, -getHeight() * panFraction); }
    void panLeft() { panBy(getWidth() * panFraction, 0); }
    void panRight() { panBy(-getWidth() * panFraction, 0); }
    /// Does nothing during a pan or a zoom.
    void panBy(double dx, double dy);

    /// To a whole level, at least one away. They do nothing during a pan.
    void zoomIn() { zoomBy(1); }
    void zoomOut() { zoomBy(-1); }
    void zoomInAbout(Pivot point = {}) { zoomByAbout(1, point); }
    void zoomOutAbout(Pivot point = {}) { zoomByAbout(-1, point); }
    void zoomByAbout(double steps, Pivot point = {});
    void panAndZoomIn(const Location &location, Pivot point = {}) { panAndZoomBy(2, location, point); }
    void panAndZoomOut(const Location &location, Pivot point = {}) { panAndZoomBy(0.5, location, point); }
    /// Brings \a location to \a point and scales the view about it, at once.
    void panAndZoomBy(double factor, const Location &location, Pivot point = {});
    /// Animates the view to \a matrix, limited to the bounds. It takes the place of a running animation.
    void tweenToMatrix(QTransform matrix);

    /// The direction of the world's south, in radians: π/2 for a map that is not rotated.
    double getRotation() const;
    void setRotation(double angle, Pivot point = {}) { rotateByAbout(angle - getRotation(), point); }
    void rotateByAbout(double angle, Pivot point = {});

    void putMarker(const Location &location, QQuickItem *marker)
    {
        markerClip.attachMarker(marker, location);
    }
    QQuickItem *getMarker(const QString &name) const { return markerClip.getMarker(name); }
    void removeMarker(const QString &name) { markerClip.removeMarker(name); }
    void removeAllMarkers() { markerClip.removeAllMarkers(); }

    /// Zooms in about the point; with Shift, out; with Control, in and onto it. At the end of the zoom
    /// range the point is brought to the centre instead.
    void onDoubleClick(QPointF surfacePoint, Qt::KeyboardModifiers modifiers);
    /// One level about the point, and not again within `minMouseWheelInterval`.
    void onMouseWheel(QPointF surfacePoint, double notches);

signals:
    void mapEvent(const gravlo::MapEvent &event);
    void markerEvent(const gravlo::MarkerEvent &event);
    /// The surface's, when they fall on the map.
    void doubleClicked(QPointF surfacePoint, Qt::KeyboardModifiers modifiers);
    void wheelTurned(QPointF surfacePoint, double notches);

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void zoomBy(int steps);

private:
    void followPointer();
    MapExtent worldExtent() const;
    void jumpTo(const Coordinate &coordinate);
    void onExtentChanged();
    QPointF orCenter(Pivot point) const { return point.value_or(grid.view().center()); }
    double limitedFactor(double steps) const;
    void prepareForZoomingAndPanning();
    void panAndZoomComplete();
    void restoreBounds();

    MapServices use_;
    pelorin::Tween animation_;
    /// The grid's bounds setting, while a matrix animation has switched it off.
    std::optional<bool> enforceToRestore_;
    pelorin::Millis previousWheelEvent_{};
};

} // namespace gravlo
