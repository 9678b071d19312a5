#pragma once

#include "gravlo/geo/Location.h"

#include <QList>
#include <QRectF>

class QObject;

namespace gravlo {

/// A geographic box, in degrees. Only the constructor puts its sides in order.
struct MapExtent {
    double north = 0;
    double south = 0;
    double east = 0;
    double west = 0;

    explicit MapExtent(double north = 0, double south = 0, double east = 0, double west = 0);
    /// Reads "north, south, east, west". A missing or unreadable number makes its pair NaN.
    static MapExtent fromString(const QString &text);
    static MapExtent fromLocation(const Location &location);
    /// The least box around the locations that have no NaN field; all zero without one.
    static MapExtent fromLocations(const QList<Location> &locations);
    /// As fromLocations(), for the objects whose property \a locationProp holds a Location.
    static MapExtent fromLocationProperties(const QList<QObject *> &objects,
                                            const char *locationProp = "location");

    bool operator==(const MapExtent &) const = default;

    void enclose(const Location &location);
    void encloseExtent(const MapExtent &other);
    void inflate(double lat, double lon);

    Location northWest() const { return {north, west}; }
    Location southWest() const { return {south, west}; }
    Location northEast() const { return {north, east}; }
    Location southEast() const { return {south, east}; }
    void setNorthWest(const Location &corner);
    void setSouthWest(const Location &corner);
    void setNorthEast(const Location &corner);
    void setSouthEast(const Location &corner);
    Location center() const;
    /// Moves the box and keeps its size.
    void setCenter(const Location &center);

    /// Longitude as x, latitude as y.
    QRectF getRect() const;
    /// The west and south edges belong to the box, the east and north edges do not.
    bool contains(const Location &location) const;
    /// All edges belong to the box.
    bool containsExtent(const MapExtent &other) const;
    /// "north, south, east, west"
    QString toString() const;
};

} // namespace gravlo
