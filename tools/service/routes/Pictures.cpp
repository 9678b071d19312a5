/*
 * Serves pictures drawn on request, a chart around a place and a map tile, both encoded as PNG by
 * picture. The arguments come from the groups of the route's pattern, in its order.
 */
#include "service/Chart.h"
#include "service/Tiles.h"
#include "service/routes/Checks.h"
#include "service/routes/Routes.h"

#include <QBuffer>

namespace pelorin::standin {
namespace {

// Keeps 1 << zoom within an int: at 30 it is 1073741824.
constexpr int deepestZoom = 30;

Answer picture(const QImage &image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return {.body = buffer.data(), .contentType = "image/png"};
}

} // namespace

Answer serveOverWater(const Request &request, Backend &)
{
    const QStringList &given = request.arguments;
    const Place centre{.latitude = given[1].toDouble(), .longitude = given[0].toDouble()};
    require(std::abs(centre.latitude) <= 90 && std::abs(centre.longitude) <= 180, "no such place");
    return picture(drawChart(centre, given[2].toInt(), {given[3].toInt(), given[4].toInt()}));
}

Answer serveTile(const Request &request, Backend &)
{
    // The size is no argument, so it is cut from the path: "/tiles/256/3/1/2.png" splits into "",
    // "tiles", "256" and so on.
    const int size = request.path.section('/', 2, 2).toInt();
    const int zoom = request.arguments[0].toInt();
    const int column = request.arguments[1].toInt();
    const int row = request.arguments[2].toInt();
    // A level has 2^zoom columns and rows, so zoom 3 allows 0 to 7. The bounds of zoom are tested
    // first because the shift relies on them.
    if (std::min({zoom, column, row}) < 0 || zoom > deepestZoom || std::max(column, row) >= 1 << zoom)
        return {"No such tile", 404};
    return picture(drawTile(zoom, column, row, size));
}

} // namespace pelorin::standin
