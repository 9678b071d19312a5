/*
 * Converts between tile coordinates, world space and the view's pixels, and limits a matrix to the
 * provider's zoom range and bounds. Conversions go through world space, by the world matrix or the
 * inverse stored with it. They depend on the tile size, so calculateBounds() has to come first.
 * Enforcing bounds alters only the matrix passed in; the caller has to store it.
 */
#include "gravlo/core/Viewport.h"

#include "gravlo/mapproviders/IMapProvider.h"
#include "gravlo/util/Matrix.h"

#include <QtMath>

namespace gravlo {
namespace {

/// A rotation or an animation leaves a whole level off by a rounding error, which floor and ceil would
/// turn into a whole level.
double zoomOf(const QTransform &matrix)
{
    constexpr double roundingError = 1e-9;
    const double zoom = std::log2(scaleOf(matrix));
    // A zoom of 2.9999999999 is 1e-10 away from 3 and becomes 3.
    return std::abs(zoom - std::round(zoom)) < roundingError ? std::round(zoom) : zoom;
}

} // namespace

void Viewport::calculateBounds(const IMapProvider &provider)
{
    // The tile size must be set before worldPoint() is called below, which multiplies by it.
    tileWidth_ = provider.tileWidth();
    tileHeight_ = provider.tileHeight();
    const auto [first, last] = provider.outerLimits();
    minZoom_ = std::min(first.zoom, last.zoom);
    maxZoom_ = std::max(first.zoom, last.zoom);
    across_ = {worldPoint(first).x(), worldPoint(last).x()};
    down_ = {worldPoint(first).y(), worldPoint(last).y()};
}

bool Viewport::enforceBoundsOnMatrix(QTransform &matrix) const
{
    const double zoom = zoomOf(matrix);
    const bool rescaled = zoom < minZoom_ || zoom > maxZoom_;
    // At zoom 6 with a maximum of 5 the factor is 0.5. This comes before the bounds check, which
    // needs the final scale.
    if (rescaled)
        matrix *= scaling(std::exp2(limitZoom(zoom)) / scaleOf(matrix));

    const double scale = scaleOf(matrix);
    const QLineF diagonal = matrix.inverted().map(QLineF(0, 0, size_.width(), size_.height()));
    const auto tx = across_.correction(diagonal.x1(), diagonal.x2(), scale, matrix.dx(), size_.width());
    const auto ty = down_.correction(diagonal.y1(), diagonal.y2(), scale, matrix.dy(), size_.height());
    matrix = {matrix.m11(),
              matrix.m12(),
              matrix.m21(),
              matrix.m22(),
              tx.value_or(matrix.dx()),
              ty.value_or(matrix.dy())};
    return rescaled || tx || ty;
}

std::optional<double> Viewport::Bounds::correction(double first, double last, double scale,
                                                   double translation, double side) const
{
    // A view larger than the world centres it: bounds 0 to 256 at scale 1 in a side of 400 give a
    // translation of 72. Infinite bounds never pass these tests.
    if (last - first > max - min)
        return (side - (min + max) * scale) / 2;
    // With min 0, first -10 and scale 2, the translation drops by 20 pixels, which puts the
    // world's edge on the view's edge.
    if (first < min)
        return translation + (first - min) * scale;
    if (last > max)
        return translation + (last - max) * scale;
    return std::nullopt;
}

bool Viewport::setSize(QSizeF size)
{
    if (!size.isValid() || !isFinite(QPointF(size.width(), size.height())) || size == size_)
        return false;
    size_ = size;
    return true;
}

void Viewport::setWorldMatrix(const QTransform &matrix)
{
    if (!isFinite(matrix))
        return;
    worldMatrix_ = matrix;
    invertedMatrix_ = matrix.inverted();
}

double Viewport::scale() const
{
    return scaleOf(worldMatrix_);
}

double Viewport::zoomLevel() const
{
    return zoomOf(worldMatrix_);
}

double Viewport::rotation() const
{
    // Without rotation the arc tangent is 90 degrees, hence the subtraction. Results lie above
    // -270 and up to 90, so a clockwise turn of 135 reads as -225.
    return qRadiansToDegrees(std::atan2(worldMatrix_.m22(), worldMatrix_.m21())) - 90;
}

QPointF Viewport::coordinatePoint(const Coordinate &coordinate) const
{
    return worldMatrix_.map(worldPoint(coordinate));
}

Coordinate Viewport::pointCoordinate(QPointF point) const
{
    const QPointF world = invertedMatrix_.map(point);
    return Coordinate{world.y() / tileHeight_, world.x() / tileWidth_, 0}.zoomTo(zoomLevel());
}

QPointF Viewport::worldPoint(const Coordinate &coordinate) const
{
    const Coordinate whole = coordinate.zoomTo(0);
    return {whole.column * tileWidth_, whole.row * tileHeight_};
}

} // namespace gravlo
