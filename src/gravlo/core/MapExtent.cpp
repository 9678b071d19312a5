/*
 * Builds, grows and queries geographic boxes in degrees. The constructor sorts each pair of sides,
 * but the setters store what they are given, so the rectangle and containment queries sort a copy
 * through ordered() first. All growth runs through larger() and smaller() or inflate(), and a NaN
 * side stays visible instead of being dropped.
 */
#include "gravlo/core/MapExtent.h"

#include "gravlo/util/NumberList.h"

#include <QObject>
#include <QVariant>

#include <cmath>
#include <numeric>

namespace gravlo {
namespace {

double larger(double a, double b)
{
    // std::max alone would return its first argument when either is NaN, so the result would
    // depend on the order of the arguments.
    return std::isunordered(a, b) ? qQNaN() : std::max(a, b);
}

double smaller(double a, double b)
{
    return std::isunordered(a, b) ? qQNaN() : std::min(a, b);
}

MapExtent ordered(const MapExtent &extent)
{
    return MapExtent(extent.north, extent.south, extent.east, extent.west);
}

} // namespace

// Longitudes are compared as plain numbers: an east of -170 and a west of 170 become a box 340
// degrees wide.
MapExtent::MapExtent(double north, double south, double east, double west)
    : north(larger(north, south))
    , south(smaller(north, south))
    , east(larger(east, west))
    , west(smaller(east, west))
{}

MapExtent MapExtent::fromString(const QString &text)
{
    const QList<double> sides = readNumbers(text, 4);
    return MapExtent(sides[0], sides[1], sides[2], sides[3]);
}

MapExtent MapExtent::fromLocation(const Location &location)
{
    return MapExtent(location.lat, location.lat, location.lon, location.lon);
}

MapExtent MapExtent::fromLocations(const QList<Location> &locations)
{
    QList<Location> usable = locations;
    usable.removeIf([](const Location &location) { return std::isunordered(location.lat, location.lon); });
    // The box starts from a real location, since one starting at zero would always take in the
    // point (0, 0). The loop encloses the first location again, which changes nothing.
    MapExtent extent = fromLocation(usable.value(0));
    for (const Location &location : std::as_const(usable))
        extent.enclose(location);
    return extent;
}

MapExtent MapExtent::fromLocationProperties(const QList<QObject *> &objects, const char *locationProp)
{
    QList<Location> locations;
    for (const QObject *object : objects) {
        if (const QVariant value = object ? object->property(locationProp) : QVariant();
            value.canConvert<Location>())
            locations.append(value.value<Location>());
    }
    return fromLocations(locations);
}

void MapExtent::enclose(const Location &location)
{
    encloseExtent(fromLocation(location));
}

void MapExtent::encloseExtent(const MapExtent &other)
{
    setNorthEast({larger(north, other.north), larger(east, other.east)});
    setSouthWest({smaller(south, other.south), smaller(west, other.west)});
}

// The amounts apply to each side, so inflate(1, 2) adds 2 to the height and 4 to the width.
// Negative amounts shrink the box and can put its sides out of order.
void MapExtent::inflate(double lat, double lon)
{
    setNorthEast({north + lat, east + lon});
    setSouthWest({south - lat, west - lon});
}

void MapExtent::setNorthWest(const Location &corner)
{
    north = corner.lat;
    west = corner.lon;
}

void MapExtent::setSouthWest(const Location &corner)
{
    south = corner.lat;
    west = corner.lon;
}

void MapExtent::setNorthEast(const Location &corner)
{
    north = corner.lat;
    east = corner.lon;
}

void MapExtent::setSouthEast(const Location &corner)
{
    south = corner.lat;
    east = corner.lon;
}

Location MapExtent::center() const
{
    return {std::midpoint(south, north), std::midpoint(east, west)};
}

void MapExtent::setCenter(const Location &center)
{
    // The size must be read before the box collapses onto the new centre. Latitudes 10 to 20 moved
    // to centre 30 become 25 to 35.
    const double height = north - south;
    const double width = east - west;
    *this = fromLocation(center);
    inflate(height / 2, width / 2);
}

QRectF MapExtent::getRect() const
{
    // The rectangle's top is the south side, which keeps its height from being negative.
    const MapExtent box = ordered(*this);
    return {QPointF(box.west, box.south), QPointF(box.east, box.north)};
}

bool MapExtent::contains(const Location &location) const
{
    // Boxes that share an edge do not both claim a point on it. A box made from a single location
    // therefore contains nothing, not even that location.
    const MapExtent box = ordered(*this);
    return location.lon >= box.west && location.lon < box.east && location.lat >= box.south
           && location.lat < box.north;
}

bool MapExtent::containsExtent(const MapExtent &other) const
{
    const MapExtent outer = ordered(*this);
    const MapExtent inner = ordered(other);
    return inner.west >= outer.west && inner.east <= outer.east && inner.south >= outer.south
           && inner.north <= outer.north;
}

QString MapExtent::toString() const
{
    return joinNumbers({north, south, east, west}, ", ");
}

} // namespace gravlo
