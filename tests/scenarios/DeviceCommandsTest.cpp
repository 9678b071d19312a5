/*
 * Checks the scripted device on its own terms: commands feed fixes and permission answers in, and
 * the state command reports notifications back.
 */
#include "drive/device/ScriptedDevice.h"
#include "support/Scenario.h"

#include <QJsonArray>

namespace pelorin {
namespace {

using DeviceCommands = Scenario;

TEST_F(DeviceCommands, AFixReachesReadersOnceThePromptHasGrantedThePermission)
{
    launch();
    QList<LocationUpdate> updates;
    const auto reader = device().location.read(1h, [&](const LocationUpdate &one) { updates.append(one); });
    for (const QString &script : QStringList{"will-deny", "will-grant"}) {
        // Four fixes are sent over the two rounds and one arrives. Both of the denied round are
        // dropped, and so is the first of the granted round, since it comes before the request.
        run("permission location " + script);
        run("fix 1 1 1 1 1");
        device().permissions.request(Permission::Location);
        wait(0ms);
        run("fix 37.5 23.25 5 nan 2");
    }
    ASSERT_EQ(updates.size(), 1);
    const auto [latitude, longitude, accuracy, speed, altitude] = updates[0];
    EXPECT_EQ(std::tuple(latitude, longitude, accuracy, altitude), std::tuple(37.5, 23.25, 5.0, 2.0));
    // NaN compares unequal even to itself, so the speed is left out of the tuple and tested apart.
    EXPECT_TRUE(qIsNaN(speed));
}

TEST_F(DeviceCommands, TheStateListsANotificationUntilItIsTapped)
{
    launch();
    run("event deactivate");
    device().notifications.post({.id = 7, .title = "Ahoy", .body = "there", .delay = 3s});
    const auto listed = [](int dueInMs) {
        return QJsonArray{QJsonObject{{"id", 7}, {"title", "Ahoy"}, {"body", "there"}, {"dueInMs", dueInMs}}};
    };
    wait(1s);
    // One of the three seconds has passed, leaving 2000 ms. Once due, the entry stays listed at 0
    // and does not go negative.
    EXPECT_EQ(state("notifications"), listed(2000));
    wait(5s);
    EXPECT_EQ(state("notifications"), listed(0));
    run("notification tap");
    EXPECT_EQ(state("notifications"), QJsonArray());
}

} // namespace
} // namespace pelorin
