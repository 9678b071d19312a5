/*
 * Checks the GeoClue location source against a mocked GeoClue on a private bus: the tests open and
 * drop readers on one side, and on the other steer the mock and look at its client's properties.
 * Both sides meet over D-Bus in real time, hence the polling.
 */
#include "drive/device/VirtualClock.h"
#include "platform/linux/location/GeoClueLocation.h"
#include "support/PrivateBus.h"
#include "support/RealTime.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

struct GeoClue : testing::Test {
    void start(const QString &parameters = "{}") { bus.mock(name, PELORIN_MOCKS "/geoclue.py", parameters); }

    void tellMock(const QString &method, const QVariantList &arguments = {})
    {
        bus.call(name, "/org/freedesktop/GeoClue2/Manager", "org.freedesktop.DBus.Mock." + method, arguments);
    }

    QVariant client(const QString &property)
    {
        // Expects the mock to number its client 1, after a restart too.
        return bus.property(name, "/org/freedesktop/GeoClue2/Client/1", name + ".Client." + property);
    }

    bool becomesActive(bool active)
    {
        return eventually([&] { return client("Active") == active; });
    }

    const QString name = "org.freedesktop.GeoClue2";
    PrivateBus bus;
    drive::VirtualClock clock{QDateTime::fromSecsSinceEpoch(0), 1};
    GeoClueLocation location{clock};
};

TEST_F(GeoClue, RunsWhileThereIsAReaderAndOutlastsARestart)
{
    start();
    QList<LocationUpdate> updates;
    auto reader = location.read(4500ms, [&](const LocationUpdate &update) { updates.append(update); });
    ASSERT_TRUE(becomesActive(true));
    EXPECT_EQ(client("RequestedAccuracyLevel"), 8);
    // The interval of 4500 ms reaches GeoClue in whole seconds, rounded down: 4, not 5.
    EXPECT_EQ(client("TimeThreshold"), 4);

    bus.stop(name);
    start();
    // The same reader is still held, so the source must start a client on the new mock by itself.
    ASSERT_TRUE(becomesActive(true));
    const double unknownAltitude = std::numeric_limits<double>::lowest();
    tellMock("Move", {QVariantMap{{"Latitude", 37.5},
                                  {"Longitude", 23.25},
                                  {"Accuracy", 6.0},
                                  {"Speed", 2.5},
                                  {"Altitude", unknownAltitude}}});
    ASSERT_TRUE(eventually([&] { return updates.size() == 1; }));
    const auto [latitude, longitude, accuracy, speed, altitude] = updates[0];
    // These values are exact in binary, so plain equality will do. Altitude is checked apart,
    // since NaN equals nothing.
    EXPECT_EQ(std::tuple(latitude, longitude, accuracy, speed), std::tuple(37.5, 23.25, 6.0, 2.5));
    EXPECT_TRUE(qIsNaN(altitude));

    reader.reset();
    EXPECT_TRUE(becomesActive(false));
}

TEST_F(GeoClue, IsUnsupportedWhileMissingAndMutedWhileItRefuses)
{
    auto reader = location.read(100ms, [](const LocationUpdate &) {});
    ASSERT_TRUE(eventually([&] { return !location.isSupported(); }));
    reader.reset();

    start(R"({"refuse": true})");
    // No reader is held now: the refusal, and later its end, must be noticed without one, and
    // permission alone must not start the client.
    ASSERT_TRUE(eventually([&] { return location.isMuted(); }));
    EXPECT_TRUE(location.isSupported());

    tellMock("Allow");
    EXPECT_TRUE(eventually([&] { return !location.isMuted(); }));
    EXPECT_TRUE(becomesActive(false));
}

} // namespace
} // namespace pelorin
