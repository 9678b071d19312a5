/*
 * Converts between lengths and screen pixels, and looks up the length of the scale bar for a zoom
 * level. The pixel functions share one ratio, measured along the lower edge of the map, while the
 * scale bar functions read fixed tables through ScaleTable::at() and do not look at the map.
 */
#include "format/MapScale.h"

#include "format/Geodesy.h"
#include "format/Numbers.h"

#include <QList>

namespace pelorin {

namespace {

struct ScaleTable {
    int lowestZoom;
    QList<double> lengths;

    double at(int zoom, double buttonsScale) const
    {
        // Zoom 10 with a buttonsScale of 1 reads index 10 - 1 + 2 = 11 of the metre table, 5000.
        // value() gives NaN for an index outside the list, negative ones included.
        return lengths.value(toInt32(zoom - roundHalfUp(buttonsScale) - lowestZoom), notANumber);
    }
};

} // namespace

double pixelsToDistanceRatio(LengthUnit unit, const std::optional<MapEdge> &map)
{
    // An edge of 100 km across 1000 pixels gives 0.1. The width must not be 0, and an edge that
    // spans a full turn of longitude gives NaN, as getDistance() does.
    return map ? getDistance(map->southWest, map->southEast, unit) / map->widthPixels : 1;
}

double metersToPixels(double metres, const std::optional<MapEdge> &map)
{
    return metres / pixelsToDistanceRatio(LengthUnit::Metres, map);
}

double milesToPixels(double nauticalMiles, const std::optional<MapEdge> &map)
{
    return nauticalMiles / pixelsToDistanceRatio(LengthUnit::NauticalMiles, map);
}

double getScaleMeters(int zoom, double buttonsScale)
{
    static const ScaleTable table{-2, {10000000, 10000000, 5000000, 2000000, 1000000, 500000, 200000, 100000,
                                       50000,    20000,    10000,   5000,    2000,    1000,   500,    200,
                                       150,      100,      50,      20,      10,      5,      2}};
    return table.at(zoom, buttonsScale);
}

double getScaleMiles(int zoom, double buttonsScale)
{
    // The zeros from level 14 on are entries, so those levels give 0 and not NaN.
    static const ScaleTable table{-2, {10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 10, 5,
                                       2,     1,    0.5,  0.25, 0,   0,   0,   0,  0,  0,  0}};
    return table.at(zoom, buttonsScale);
}

double getScaleFeet(int zoom, double buttonsScale)
{
    // Starts one level lower than the other tables, so it covers -3 to 19 where they cover -2 to
    // 20.
    static const ScaleTable table{-3,
                                  {52800000, 52800000, 26400000, 10560000, 5280000, 2640000, 1056000, 528000,
                                   264000,   105600,   52800,    26400,    10560,   5280,    2000,    1500,
                                   1000,     500,      250,      100,      100,     50,      25}};
    return table.at(zoom, buttonsScale);
}

} // namespace pelorin
