/*
 * Sends HTTP requests to the test service through the fixture's exchange and start, and checks
 * both the answer and what the service has logged. A failure comes back as text, "failed" and a
 * status, so one comparison covers bodies and errors alike. Faults set on a route last until used
 * up, replaced or restored, so the order of the steps matters.
 */
#include "Client.h"
#include "service/Tiles.h"

#include <QCoreApplication>

namespace pelorin::standin {
namespace {

using ServiceTest = Client;

TEST_F(ServiceTest, DecodesWhatItLogsAndRefusesWhatIsMalformed)
{
    const QString good =
        "/mob/checkversion?version=1.0&installid=170962920000012345&uniqueId=a%2Bb+c%26%25%C3%A9"
        "&store=google&app=vesk&veskapp=true";
    EXPECT_TRUE(exchange({good}).contains("challenge"));
    // %2B stands for a plus and a bare + for a space, so pluses must be turned into spaces before
    // the escapes are undone.
    EXPECT_EQ(service.last(Route::Configuration).query["uniqueId"], QStringLiteral("a+b c&%é"));
    EXPECT_TRUE(service.refusals().isEmpty());

    const QList<HttpRequest> malformed{
        {good + "&_=1"}, {good + "&app=vesk"}, {good.chopped(1)}, {good.section('&', 0, -2)},
        {"/nowhere"},    {good, {}, "a=1"},
    };
    for (const HttpRequest &request : malformed)
        EXPECT_EQ(exchange(request), "failed 400") << qPrintable(request.address);
    EXPECT_EQ(service.refusals().size(), malformed.size());
}

TEST_F(ServiceTest, MisbehavesAsOftenAsItIsTold)
{
    const QByteArray usual = exchange({"/"});
    service.fail(Route::Root, 503, 1);
    EXPECT_EQ(exchange({"/"}), "failed 503");
    EXPECT_EQ(exchange({"/"}), usual);
    service.answer(Route::Root, "anything");
    EXPECT_EQ(exchange({"/"}), "anything");
    service.cut(Route::Root);
    // A cut answer has already delivered its status, hence 200, while a dropped one delivers none,
    // hence 0.
    EXPECT_EQ(exchange({"/"}), "failed 200");
    service.drop(Route::Root);
    EXPECT_EQ(exchange({"/"}), "failed 0");
    service.restore(Route::Root);
    service.setOffline(true);
    EXPECT_EQ(exchange({"/"}), "failed 0");
    service.setOffline(false);
    EXPECT_EQ(exchange({"/"}), usual);
}

TEST_F(ServiceTest, StalledTileIsAnsweredOnReleaseInItsOwnColour)
{
    service.stall(Route::Tile);
    start({"/tiles/512/3/5/2.png"});
    // Waits until the service holds the request; only then does an empty outcome show that the
    // answer is being kept back.
    while (service.stalled(Route::Tile).isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(outcome, "");

    service.release(Route::Tile);
    device.settle();
    const QImage tile = QImage::fromData(outcome);
    EXPECT_EQ(tile.width(), 512);
    EXPECT_EQ(tile.pixelColor(10, 10), tileColour(3, 5, 2));
}

} // namespace
} // namespace pelorin::standin
