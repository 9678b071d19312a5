#pragma once

#include "gravlo/core/Coordinate.h"

#include <QTransform>

#include <optional>

namespace gravlo {

class IMapProvider;

/// The geometry of a map's view: which part of the world it shows, and which it may show.
///
/// World space measures the whole world at zoom 0 in pixels. The world matrix takes it to grid space,
/// the view's own pixels from its top left corner. Matrix and size are always finite.
class Viewport
{
public:
    /// Takes over the provider's tile size, zoom range and bounds.
    void calculateBounds(const IMapProvider &provider);
    double tileWidth() const { return tileWidth_; }
    double tileHeight() const { return tileHeight_; }
    double minZoom() const { return minZoom_; }
    double maxZoom() const { return maxZoom_; }
    double limitZoom(double zoom) const { return std::clamp(zoom, minZoom_, maxZoom_); }
    /// Limits \a matrix to the zoom range and the world's bounds. True when that changed it.
    bool enforceBoundsOnMatrix(QTransform &matrix) const;

    QSizeF size() const { return size_; }
    QPointF center() const { return {size_.width() / 2, size_.height() / 2}; }
    /// False, and nothing changes, for the present size and for one that is negative or not finite.
    bool setSize(QSizeF size);
    const QTransform &worldMatrix() const { return worldMatrix_; }
    /// Ignores a matrix that is not finite.
    void setWorldMatrix(const QTransform &matrix);

    double scale() const;
    /// Fractional between two levels.
    double zoomLevel() const;
    /// In degrees, clockwise.
    double rotation() const;

    QPointF coordinatePoint(const Coordinate &coordinate) const;
    /// At the present zoom level, as are the five below.
    Coordinate pointCoordinate(QPointF point) const;
    Coordinate topLeftCoordinate() const { return pointCoordinate({0, 0}); }
    Coordinate topRightCoordinate() const { return pointCoordinate({size_.width(), 0}); }
    Coordinate bottomLeftCoordinate() const { return pointCoordinate({0, size_.height()}); }
    Coordinate bottomRightCoordinate() const { return pointCoordinate({size_.width(), size_.height()}); }
    Coordinate centerCoordinate() const { return pointCoordinate(center()); }

private:
    /// The world's reach along one axis, in world units; it may be infinite.
    struct Bounds {
        double min = 0;
        double max = 0;

        /// The translation that brings a view from \a first to \a last back within them, if it needs one.
        std::optional<double> correction(double first, double last, double scale, double translation,
                                         double side) const;
    };

    QPointF worldPoint(const Coordinate &coordinate) const;

    double tileWidth_ = 1;
    double tileHeight_ = 1;
    double minZoom_ = 0;
    double maxZoom_ = 0;
    Bounds across_;
    Bounds down_;
    QSizeF size_{0, 0};
    QTransform worldMatrix_;
    QTransform invertedMatrix_;
};

} // namespace gravlo
