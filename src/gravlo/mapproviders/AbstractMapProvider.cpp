/*
 * Ties Mercator coordinates to a tile grid that is bounded in rows and endless in columns.
 */
#include "gravlo/mapproviders/AbstractMapProvider.h"

#include <cmath>

namespace gravlo {
namespace {

constexpr double referenceZoom = 26;
// Holds for referenceZoom only: longitude 0 lands on column 33554431.85, about half of 2^26. The
// negative factor makes rows grow southwards.
constexpr Transformation radiansToTiles{10680707.79, 0, 33554431.85, 0, -10680708.9, 33554430.57};

} // namespace

AbstractMapProvider::AbstractMapProvider(int minZoom, int maxZoom)
    : projection(std::make_unique<MercatorProjection>(referenceZoom, radiansToTiles))
    , limits{{0, -qInf(), double(minZoom)}, Coordinate{1, qInf(), 0}.zoomTo(maxZoom)}
{}

Coordinate AbstractMapProvider::locationCoordinate(const Location &location) const
{
    return projection->locationCoordinate(location);
}

Location AbstractMapProvider::coordinateLocation(const Coordinate &coordinate) const
{
    return projection->coordinateLocation(coordinate);
}

Coordinate AbstractMapProvider::sourceCoordinate(const Coordinate &coordinate) const
{
    const double columns = std::exp2(coordinate.zoom);
    // fmod keeps the sign, so at zoom 2, with 4 columns, column 5 gives 1 and column -1 gives -1,
    // then 3. Rows are not wrapped.
    const double rest = std::fmod(coordinate.column, columns);
    return {coordinate.row, rest < 0 ? rest + columns : rest, coordinate.zoom};
}

} // namespace gravlo
