/*
 * Runs a map on a scripted device against a tile service, and gives tests the means to open it,
 * read its pixels and list its requests and events. A test must open the map before it asks which
 * tiles are shown. Signals fill the event list and the count of requests in flight, and taking the
 * events empties the list again.
 */
#include "MapFixture.h"

#include "service/Tiles.h"

#include <QRegularExpression>

namespace gravlo {
namespace {

pelorin::drive::DeviceOptions optionsFor(const pelorin::standin::Service &service)
{
    pelorin::drive::DeviceOptions options{.size = {480, 400}};
    options.settings.defaultTileUrl = service.tileTemplate();
    return options;
}

} // namespace

testing::AssertionResult isNear(QPointF actual, QPointF expected, double tolerance)
{
    return testing::AssertionResult(QLineF(actual, expected).length() <= tolerance)
           << QDebug::toString(QLineF(actual, expected)).toStdString();
}

NamedProvider::NamedProvider(QString name, QStringList addresses)
    : name(std::move(name))
    , addresses(std::move(addresses))
{}

QList<TileSource> NamedProvider::getTileUrls(const Coordinate &coordinate) const
{
    // Each address gets a provider of its own for the call, and the sources keep the order of the
    // addresses.
    QList<TileSource> sources;
    for (const QString &address : addresses)
        sources += MicrosoftProvider(MicrosoftProvider::Style::ROAD, address).getTileUrls(coordinate);
    return sources;
}

// The device takes the service's tile template while it is being built, so the service has to be
// constructed first.
MapFixture::MapFixture()
    : device(optionsFor(service))
{
    device.surface.setColor(Qt::white);
}

void MapFixture::open(const Coordinate &start, std::shared_ptr<IMapProvider> provider)
{
    map = std::make_unique<Map>(services(), MapOptions{.provider = std::move(provider)});
    map->grid.resetTiles(start);
    map->setPosition(origin);
    map->setParentItem(device.surface.root().item());
    // The first view settles before the signals below are connected, so the events and progress of
    // opening are not recorded.
    device.settle();
    QObject::connect(map.get(), &Map::doubleClicked, map.get(), &Map::onDoubleClick);
    QObject::connect(map.get(), &Map::wheelTurned, map.get(), &Map::onMouseWheel);
    QObject::connect(map.get(), &Map::mapEvent, [this](const MapEvent &event) { events.append(event); });
    // The painter starts its requests just before it tells of its progress.
    QObject::connect(&map->grid, &TileGrid::progress,
                     [this] { mostInFlight = std::max(mostInFlight, device.http.inFlight().size()); });
}

std::shared_ptr<NamedProvider> MapFixture::named(const QString &name) const
{
    return std::make_shared<NamedProvider>(name, QStringList{service.tileTemplate()});
}

void MapFixture::stallTiles()
{
    service.stall(Route::Tile);
    device.setPatience(300ms);
}

QRgb MapFixture::pixel(QPointF point) const
{
    // Points are given relative to the map, which stands at an offset on the surface.
    return device.surface.grab().pixel((origin + point).toPoint());
}

QRgb MapFixture::colourOf(const TileCell &cell)
{
    // The mask repeats the world sideways: at zoom 3 it is 7, so column -1 takes the colour of
    // column 7 and column 8 that of column 0. Rows are not wrapped.
    return pelorin::standin::tileColour(cell.zoom, cell.column & ((1 << cell.zoom) - 1), cell.row).rgb();
}

testing::AssertionResult MapFixture::showsTilesOf(int level) const
{
    const QImage shot = device.surface.grab();
    // Neither on a seam nor on the text in the middle of a tile.
    const auto isPlain = [](double index) {
        // True when the fraction lies between 0.02 and 0.24 or between 0.76 and 0.98. For 0.1 the
        // distance from the middle is 0.4, within 0.11 of 0.37; for 0.5 it is 0, and the point is
        // skipped.
        return std::abs(std::abs(index - std::floor(index) - 0.5) - 0.37) < 0.11;
    };
    int checked = 0;
    for (int x = 0; x < map->getWidth(); x += 5) {
        for (int y = 0; y < map->getHeight(); y += 5) {
            const Coordinate at = map->grid.pointCoordinate(QPointF(x, y)).zoomTo(level);
            if (!isPlain(at.column) || !isPlain(at.row))
                continue;
            const TileCell cell{int(at.container().column), int(at.container().row), level};
            if (shot.pixel(origin.toPoint() + QPoint(x, y)) != colourOf(cell))
                return testing::AssertionFailure()
                       << cell.key().toStdString() << " is not at " << x << ", " << y;
            ++checked;
        }
    }
    // If every point was skipped, nothing has been shown to match, so this counts as a failure.
    return testing::AssertionResult(checked > 0);
}

QStringList MapFixture::requested() const
{
    QStringList tiles;
    for (const auto &request : service.requests(Route::Tile))
        tiles.append(request.arguments.last(3).join(u'/'));
    return tiles;
}

QString MapFixture::takeEvents()
{
    QStringList texts;
    // The exchange leaves the list empty, so each call tells only of what happened since the one
    // before.
    for (const MapEvent &event : std::exchange(events, {})) {
        if (!QList{MapEvent::RENDERED, MapEvent::BEGIN_TILE_LOADING, MapEvent::ALL_TILES_LOADED}.contains(
                event.type))
            texts.append(event.typeText());
    }
    // Runs are shortened so that the text does not depend on how many steps a movement took.
    // "panned panned panned" becomes "panned...", and repeated pairs become "panned zoomedBy...";
    // a single event stays as it is.
    return texts.join(u' ').replace(QRegularExpression(R"(\b(panned zoomedBy|panned|zoomedBy)( \1)+)"),
                                    "\\1...");
}

} // namespace gravlo
