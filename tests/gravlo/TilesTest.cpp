#include "MapFixture.h"
#include "gravlo/core/painter/TilePictures.h"
#include "support/RealTime.h"

#include <QScopedValueRollback>

#include <gmock/gmock.h>

namespace gravlo {
namespace {

constexpr QRgb white = 0xFFFFFFFF;

struct TilesTest : MapFixture {
    const TileWell &well() const { return map->grid.well(); }
    const ITilePainter &painter() const { return map->grid.tilePainter(); }
};

TEST_F(TilesTest, LoadFourAtATimeFromTheCentreAndLieInTheirPlaces)
{
    open();
    // Progress and map events go into one list, so that their order among each other is checked
    // too.
    QStringList news;
    QObject::connect(&map->grid, &TileGrid::progress, [&](int loaded, int total) {
        news.append(QStringLiteral("%1/%2").arg(loaded).arg(total));
    });
    QObject::connect(map.get(), &Map::mapEvent,
                     [&](const MapEvent &event) { news.append(event.typeText()); });

    // Requests start 200 ms after the map opens, not at once, and begin with the four tiles that
    // meet at the centre.
    device.wait(199ms);
    EXPECT_TRUE(requested().isEmpty());
    device.wait(1ms);
    EXPECT_THAT(requested(),
                testing::UnorderedElementsAreArray(QStringList{"3/3/3", "3/3/4", "3/4/3", "3/4/4"}));
    // The picture has only just arrived and starts to fade in from nothing. 50 ms later the colour
    // is between white and its own.
    EXPECT_EQ(pixel(center), white);
    device.wait(50ms);
    EXPECT_THAT(pixel(center), testing::Not(testing::AnyOf(white, colourOf({4, 4, 3})))) << "fading in";

    loadAllTiles();
    EXPECT_EQ(requested().size(), 16);
    EXPECT_EQ(news.join(u' '), "beginTileLoading 0/4 0/4 0/4 4/4 alLTilesLoaded rendered");
    EXPECT_EQ(pixel(center), colourOf({4, 4, 3}));
    // The centre is the upper left corner of tile 4/4, so one pixel to the left or above belongs
    // to a neighbour.
    EXPECT_EQ(pixel(center - QPointF(1, 0)), colourOf({3, 4, 3}));
    EXPECT_EQ(pixel(center - QPointF(0, 1)), colourOf({4, 3, 3}));
    EXPECT_EQ(pixel({-1, 0}), white) << "clipped to the map";
}

TEST_F(TilesTest, FollowDragsZoomsAndRotationsAcrossTheDateLine)
{
    // The view is 1.25 columns wide around column 0.5 and so starts at -0.125, already across the
    // date line. The drag takes it a further column to the west.
    open({4, 0.5, 3});
    hand.drag(origin + QPointF(20, 20), origin + QPointF(300, 90), 200ms);
    loadAllTiles();
    EXPECT_TRUE(isNear(map->grid.coordinatePoint({4, 0.5, 3}), center + QPointF(280, 70)));
    EXPECT_TRUE(showsTilesOf(3));

    map->setZoom(4.5);
    map->rotateByAbout(0.5);
    loadAllTiles();
    // Zoom 4.5 shows level 5 at 2^-0.5, which makes 181.02 of 256 pixels. The size is rounded up
    // to 182.
    EXPECT_EQ(well().getVisibleTiles().last()->scale(), 182.0 / 256);
    EXPECT_TRUE(showsTilesOf(5));
    EXPECT_EQ(mostInFlight, 4);
}

TEST_F(TilesTest, MissingOnesAreCoveredFromOtherLevels)
{
    open();
    loadAllTiles();
    stallTiles();
    // Tiles of level 3 are enlarged 2 and then 8 times. Nine pixels on either side of the centre
    // still lie in the two cells that meet there.
    for (const int zoom : {4, 6}) {
        map->setZoom(zoom);
        device.settle();
        EXPECT_EQ(pixel(center + QPointF(9, 9)), colourOf({4, 4, 3})) << zoom;
        EXPECT_EQ(pixel(center - QPointF(9, 9)), colourOf({3, 3, 3})) << zoom;
    }
    // The view now spans columns 2.75 to 5.25 of level 3. Columns 2 to 5 were loaded at the start,
    // so they can cover it all.
    map->setZoom(2);
    device.wait(500ms);
    EXPECT_TRUE(showsTilesOf(3));

    // Restoring lets new requests be answered and releasing lets go of those held back; both are
    // needed before the count can fall to 0.
    service.restore(Route::Tile);
    service.release(Route::Tile);
    device.setPatience(5s);
    ASSERT_TRUE(pelorin::eventually([&] { return painter().getRequestCount() == 0; }));
    loadAllTiles();
    EXPECT_TRUE(showsTilesOf(2));
}

TEST_F(TilesTest, AncestorsCanBeLoadedAheadOfTheirChildren)
{
    open();
    map->grid.settings.maxParentLoad = 3;
    // Setting a provider starts the loading again under the changed settings. No time has passed
    // since open(), so nothing was requested before.
    map->setMapProvider({});
    device.wait(200ms);
    // Columns and rows 2 to 5 of level 3 lie within the four tiles of level 1, and these come
    // before all finer ones.
    EXPECT_THAT(requested(),
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::Truly([](const QString &tile) {
                                   return tile.startsWith("1/");
                               }))));
}

TEST_F(TilesTest, TransparentLayersAreNotCovered)
{
    open({4, 4, 3}, named("SHIPS"));
    loadAllTiles();
    map->setZoom(4);
    device.settle();
    // A covering tile would show through a transparent one, so the place stays white and all 16
    // tiles count as blank.
    EXPECT_EQ(pixel(center), white);
    EXPECT_EQ(well().blankCount(), 16);
}

TEST_F(TilesTest, ProviderNamesChooseHeadersAndTreatment)
{
    global.headers = {{"Vessel-Image", "print"}};
    const QRgb plain = colourOf({4, 4, 3});
    // The colour is checked at the corner of tile 4/4 and 140 pixels to the right of it, still in
    // the same tile. A DENSITY picture doesn't reach that far.
    const struct {
        QString name, header;
        QRgb corner, side;
    } cases[] = {
        {"OTHER", "", plain, plain},        {"NAUTICAL", "print", plain, plain},
        {"SHIPS", "print", plain, plain},   {"NAUTICAL DARK", "print", plain ^ 0xFFFFFF, plain ^ 0xFFFFFF},
        {"DENSITY", "print", plain, white},
    };
    for (const auto &[name, header, corner, side] : cases) {
        SCOPED_TRACE(name.toStdString());
        open({4, 4, 3}, named(name));
        device.wait(700ms);
        EXPECT_EQ(service.last(Route::Tile).header("Vessel-Image"), header);
        EXPECT_EQ(pixel(center), corner);
        EXPECT_EQ(pixel(center + QPointF(140, 0)), side);
    }
}

TEST(TilePictures, DarkChartKeepsLightsAndGreysAreas)
{
    // The first four colours are kept and most others become fixed greys, where a blue of 0x93 or
    // 0x94 makes no difference. Black is inverted. The last row has the same blue as the fifth but
    // is half transparent: it is inverted, 0x78 to 0x87, and keeps its alpha.
    const std::pair<QRgb, QRgb> cases[] = {
        {0xFFFC3840, 0xFFFC3840}, {0xFF00C800, 0xFF00C800}, {0xFFFCFA00, 0xFFFCFA00},
        {0xFFE400E4, 0xFFE400E4}, {0xFF78E4FC, 0xFF161616}, {0xFFDCD494, 0xFF303030},
        {0xFFDCD493, 0xFF303030}, {0xFFC7A94A, 0xFF606060}, {0xFFC0F0BC, 0xFF505050},
        {0xFF000000, 0xFFFFFFFF}, {0x8078E4FC, 0x80871B03},
    };
    for (const auto &[before, after] : cases) {
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.fill(before);
        EXPECT_EQ(darkenChart(picture).pixel(0, 0), after) << std::hex << before;
    }
}

TEST_F(TilesTest, LayersLoadInTurnAndTheLastLiesOnTop)
{
    // With the level fixed at 9, the upper layer's pictures differ in colour from those of level 3
    // below.
    const QString top = service.tileTemplate().replace("TILES_Z", "9");
    open({4, 4, 3}, std::make_shared<NamedProvider>("TWO", QStringList{service.tileTemplate(), top}));
    device.wait(200ms);
    // Four tiles with two layers each make 8 requests, and a tile's lower layer is asked for
    // before its upper one.
    EXPECT_EQ(requested().size(), 8);
    EXPECT_LT(requested().indexOf("3/4/4"), requested().indexOf("9/4/4"));
    loadAllTiles();
    EXPECT_EQ(pixel(center), colourOf({4, 4, 9}));
}

TEST_F(TilesTest, FailedOnesShowTheErrorPictureAndAreTriedAgainLater)
{
    service.fail(Route::Tile);
    for (const auto &[name, background] : {std::pair<QString, QRgb>{"SHIPS", white}, {"OTHER", 0xFF808080}}) {
        open({4, 4, 3}, named(name));
        loadAllTiles();
        EXPECT_EQ(pixel(center + QPointF(1, 16)), 0xFF444444);
        EXPECT_EQ(pixel(center + QPointF(16, 16)), 0xFF888888);
        // Beside the error picture a transparent layer stays clear, while another provider's tile
        // has a grey ground.
        EXPECT_EQ(pixel(center + QPointF(99, 99)), background);
    }
    service.restore(Route::Tile);
    // A repaired service alone doesn't bring failed tiles back. Moving away and returning makes
    // the map ask for them again.
    for (const double distance : {1500, -1500}) {
        map->panBy(distance, 0);
        loadAllTiles();
    }
    EXPECT_TRUE(showsTilesOf(3));
}

TEST_F(TilesTest, AnAnswerThatIsNoPictureAndAnAddressThatIsNoneLeaveTheMapEmpty)
{
    service.answer(Route::Tile, "<html>");
    for (const QString &address : {service.tileTemplate(), QString("file:///etc/passwd")}) {
        open({4, 4, 3}, std::make_shared<NamedProvider>("NAUTICAL DARK", QStringList{address}));
        loadAllTiles();
        EXPECT_EQ(pixel(center), white);
        // Neither case may leave a tile waiting or a request open, or later tiles would find fewer
        // free slots.
        EXPECT_EQ(painter().getQueueCount() + painter().getRequestCount(), 0);
    }
}

TEST_F(TilesTest, CancelledRequestsKeepTheirSlotsAndTheirFailureHarmsNoNewerTile)
{
    stallTiles();
    open();
    device.wait(1s);
    // The map is back where it began, but all four slots are still held by requests for tiles that
    // were given up, so the service hears of no fifth one.
    for (const double distance : {1500, -1500}) {
        map->panBy(distance, 0);
        device.wait(1s);
    }
    ASSERT_TRUE(pelorin::eventually([&] { return requested().size() >= 4; }));
    EXPECT_EQ(requested().size(), 4);

    service.restore(Route::Tile);
    device.setPatience(5s);
    // The stalled requests now time out and free their slots. Their failures must not mark the
    // tiles that were made since.
    device.wait(pelorin::HttpClient::timeOut);
    loadAllTiles();
    EXPECT_TRUE(showsTilesOf(3));
}

TEST_F(TilesTest, APictureThatArrivesAfterItsTileWasReusedIsDropped)
{
    stallTiles();
    open();
    device.wait(200ms);
    ASSERT_TRUE(pelorin::eventually([&] { return requested().size() == 4; }));
    // Two moves of 1500 pixels, nearly six tiles each, put the tiles to use for other cells while
    // their first requests are still open.
    for (int pan = 0; pan < 2; ++pan) {
        map->panBy(1500, 0);
        device.settle();
    }
    service.release(Route::Tile);
    ASSERT_TRUE(pelorin::eventually([&] { return painter().getRequestCount() == 0; }));
    // The late pictures are neither cached nor put on the tile that now stands for another cell.
    EXPECT_EQ(painter().getCacheSize(), 0);
    for (const TilePtr &tile : well().getVisibleTiles())
        EXPECT_TRUE(tile->childItems().isEmpty());
}

TEST_F(TilesTest, RequestsAndTimersEndWithTheirPainterAndWithTheMap)
{
    stallTiles();
    open();
    device.wait(200ms);
    EXPECT_EQ(device.http.inFlight().size(), 4);
    map->setMapProvider(named("OTHER"));
    EXPECT_EQ(device.http.inFlight().size(), 0);
    // Requests ended in this way aren't reported as errors.
    EXPECT_EQ(takeEvents(), "mapProviderChanged");

    device.wait(200ms);
    // Leaves an animation running as well as four requests when the map is destroyed.
    map->zoomInAbout();
    device.wait(50ms);
    EXPECT_EQ(device.http.inFlight().size(), 4);
    map.reset();
    EXPECT_EQ(device.http.inFlight().size(), 0);
    // The step finds nothing due within an hour, so no timer has outlived the map.
    EXPECT_FALSE(device.clock.step(device.clock.sinceLaunch() + 1h));
}

TEST_F(TilesTest, AListenerMayReplaceThePainterThatItHears)
{
    open();
    // The painter that sends the signal is replaced during the signal. The connection works once,
    // since otherwise the new painter's progress would replace it again.
    QObject::connect(
        &map->grid, &TileGrid::progress, map.get(), [&] { map->setMapProvider(named("OTHER")); },
        Qt::SingleShotConnection);
    loadAllTiles();
    EXPECT_TRUE(showsTilesOf(3));
}

TEST_F(TilesTest, TheCacheServesAReturnAndStaysBoundedHoweverTheMapMoves)
{
    open({400, 400, 10});
    map->grid.settings.maxTilesToKeep = 40;
    // 1536 pixels are six tiles, more than the four across, so the move needs 16 new ones. The way
    // back is served from the cache, which leaves 16 + 16 = 32 requests.
    for (const double distance : {0, 1536, -1536}) {
        map->panBy(distance, 0);
        loadAllTiles();
    }
    EXPECT_EQ(requested().size(), 32);
    EXPECT_TRUE(showsTilesOf(10));

    const int made = Tile::count;
    for (int jump = 0; jump < 30; ++jump) {
        map->panBy(1536, 0);
        device.wait(200ms);
        EXPECT_LE(painter().getCacheSize(), 44);
    }
    // 30 jumps need 16 tiles each, 480 in all, but Tile::count may grow by 44 at most: tiles are
    // used again.
    EXPECT_LE(Tile::count - made, 44);
}

TEST_F(TilesTest, PaintersShareTheLoaderCacheWhenItHasRoom)
{
    // Gives the shared cache room for exactly one map's tiles, and restores the static value at
    // the end so that other tests aren't affected.
    const QScopedValueRollback room(TilePainter::maxLoaderCacheSize, 16);
    for (int round = 0; round < 2; ++round) {
        open();
        loadAllTiles();
    }
    EXPECT_EQ(requested().size(), 16);
    EXPECT_TRUE(showsTilesOf(3));
}

TEST_F(TilesTest, AProviderMayBringItsPainterAndAUserAKindOfTile)
{
    struct Supplier : NamedProvider, ITilePainterOverride {
        using NamedProvider::NamedProvider;
        // Needs the painter to be set, so it is made before the map opens with this provider.
        ITilePainter &getTilePainter() override { return *painter; }
        std::unique_ptr<TilePainter> painter;
    };
    struct OwnTile : Tile {
        using Tile::Tile;
    };
    const TileSettings settings;
    const Viewport view;
    QQuickItem holder;
    // Serves just to construct the supplied painter.
    TileWell unused(view, settings, holder);
    const auto supplier = std::make_shared<Supplier>("OWN", QStringList());
    supplier->painter =
        std::make_unique<TilePainter>(services(), unused, named("OWN"), unused.requestOrder());

    open({4, 4, 3}, supplier);
    map->grid.setTileClass(tileClassOf<OwnTile>());
    device.settle();
    EXPECT_EQ(supplier->painter->getQueueCount(), 16);
    // Fractions are cut off, so 4.9 finds the tile of row 4 and column 4.
    EXPECT_TRUE(dynamic_cast<OwnTile *>(well().getCoordTile({4.9, 4.9, 3})));
    map->setMapProvider({});
    EXPECT_EQ(supplier->painter->getQueueCount(), 0);
}

TEST_F(TilesTest, TheReadOutUpdatesOnlyOnDisplay)
{
    open();
    DebugField &field = map->grid.debugField();
    loadAllTiles();
    // Without a parent the field isn't on display, and its text stays as it was at the start.
    EXPECT_EQ(field.text(), "messages");
    field.setParentItem(&map->grid);
    device.wait(2s);
    // The offsets are the centre minus four tiles: 160 - 4 * 256 = -864 and 120 - 4 * 256 = -904.
    // The scale is 2^3.
    EXPECT_THAT(field.text().toStdString(),
                testing::StartsWith("tx: -864.000\nty: -904.000\nsc: 8.0000\nfps: 60\ncurrent child count: "
                                    "16\ncurrent child of tile count: 16\n"));
    // The field keeps 15 pixels from the right and lower edges: 320 - 15 = 305 and 240 - 15 = 225.
    EXPECT_TRUE(isNear(field.position() + field.boundingRect().bottomRight(), {305, 225}));
}

} // namespace

} // namespace gravlo
