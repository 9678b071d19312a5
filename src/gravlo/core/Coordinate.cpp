/*
 * Rescales tile positions between zoom levels, finds the tile under them and writes them as text.
 */
#include "gravlo/core/Coordinate.h"

#include "gravlo/util/NumberList.h"

#include <cmath>

namespace gravlo {

QString Coordinate::toString() const
{
    return QStringLiteral("(%1 @%2)").arg(joinNumbers({row, column}), joinNumbers({zoom}));
}

Coordinate Coordinate::container() const
{
    // Floor, not truncation: column -0.5 lies in tile -1.
    return {std::floor(row), std::floor(column), zoom};
}

Coordinate Coordinate::zoomTo(double destination) const
{
    // Row 3 at zoom 2 becomes row 12 at zoom 4.
    const double factor = std::exp2(destination - zoom);
    return {row * factor, column * factor, destination};
}

Coordinate Coordinate::zoomBy(double distance) const
{
    return zoomTo(zoom + distance);
}

} // namespace gravlo
