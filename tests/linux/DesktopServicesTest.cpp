/*
 * Runs the Linux services against mocked desktop services on a private D-Bus. What crosses the bus
 * comes from other processes in real time, so those tests poll with eventually. The alarm test
 * needs no mock and steps the virtual clock instead.
 */
#include "drive/device/ScriptedDevice.h"
#include "platform/linux/LinuxServices.h"
#include "support/PrivateBus.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <csignal>

namespace pelorin {
namespace {

struct DesktopServices : testing::Test {
    PrivateBus bus;
    drive::VirtualClock clock{QDateTime::fromSecsSinceEpoch(0), 1};
    drive::ScriptedLifecycle lifecycle{clock};
    // Built from the bus, the clock and the lifecycle, so it is declared after them and destroyed
    // before them.
    LinuxServices services{clock, lifecycle, {}, bus.home()};
};

TEST_F(DesktopServices, PowerSaveFollowsTheActiveProfile)
{
    const QString name = "net.hadess.PowerProfiles";
    int changes = 0;
    QObject::connect(&services.modes, &DeviceModes::changed, [&] { ++changes; });
    bus.mock(name, "power_profiles_daemon", R"({"ActiveProfile": "power-saver"})");
    ASSERT_TRUE(eventually([&] { return services.modes.isPowerSave(); }));

    for (const QString &profile : QStringList{"performance", "power-saver"}) {
        bus.call(name, "/net/hadess/PowerProfiles", "org.freedesktop.DBus.Mock.UpdateProperties",
                 {name, QVariantMap{{"ActiveProfile", profile}}});
        ASSERT_TRUE(eventually([&] { return services.modes.isPowerSave() == (profile == "power-saver"); }));
    }
    bus.stop(name);
    EXPECT_TRUE(eventually([&] { return !services.modes.isPowerSave(); }));
    // One change each for the mock's start in power-saver, performance, power-saver again and the
    // stop. The wait after each step keeps two steps from passing as one.
    EXPECT_EQ(changes, 4);
}

TEST_F(DesktopServices, TheWakeLockHoldsOneInhibitionAndNeverWaitsForTheScreenSaver)
{
    const QString name = "org.freedesktop.ScreenSaver";
    const auto start = [&]() -> ChildProcess & { return bus.mock(name, PELORIN_MOCKS "/screensaver.py"); };
    const auto inhibitionsBecome = [&](int count) {
        return eventually([&] {
            return bus.call(name, "/org/freedesktop/ScreenSaver", "org.freedesktop.DBus.Mock.Inhibitions")[0]
                   == count;
        });
    };

    ChildProcess &saver = start();
    // A stopped process answers no call, so the setHeld calls below must return without a reply.
    saver.send(SIGSTOP);
    for (const bool held : {true, true, false, true, false})
        services.wakeLock.setHeld(held);
    saver.send(SIGCONT);
    // Zero inhibitions also holds before any request is handled, so the count means something only
    // once an UnInhibit was logged.
    ASSERT_TRUE(eventually([&] { return saver.output().contains("UnInhibit"); }));
    ASSERT_TRUE(inhibitionsBecome(0));

    services.wakeLock.setHeld(true);
    ASSERT_TRUE(inhibitionsBecome(1));
    bus.stop(name);
    start();
    // The new mock process knows nothing of the old one's inhibition; a count of 1 shows that it
    // was asked for again, without another setHeld.
    ASSERT_TRUE(inhibitionsBecome(1));
    services.wakeLock.setHeld(false);
    EXPECT_TRUE(inhibitionsBecome(0));
}

TEST_F(DesktopServices, NetworkChangesAreNoticed)
{
    const QString name = "org.freedesktop.NetworkManager";
    bus.mock(name, "networkmanager");
    int changes = 0;
    QObject::connect(&services.network, &NetworkMonitor::changed, [&] { ++changes; });
    services.network.start();

    // The monitor starts in the background, so the link goes down and up until it has been seen to.
    bool online = true;
    EXPECT_TRUE(eventually([&] {
        constexpr uint disconnected = 20;
        constexpr uint connectedGlobally = 70;
        // The first pass reports 20, the next 70, and so on, so that each pass is a change of
        // state.
        online = !online;
        const QVariantMap state{{"State", online ? connectedGlobally : disconnected}};
        bus.call(name, "/org/freedesktop/NetworkManager", "org.freedesktop.DBus.Mock.UpdateProperties",
                 {name, state});
        return changes >= 2;
    }));
}

TEST_F(DesktopServices, AnAlarmIsHeardBeforeTheWindowIsShown)
{
    QStringList events;
    lifecycle.deactivate();
    QObject::connect(&services.alarms, &Alarms::fired, [&](const QString &data) { events.append(data); });
    QObject::connect(&lifecycle, &Lifecycle::activated, [&] { events.append("activated"); });
    services.alarms.set({.id = 10, .due = clock.now().addSecs(1), .data = "ring", .launchesApp = true});
    while (clock.step(1s)) {
    }
    // Comparing the whole list checks the order and that each event came once.
    EXPECT_EQ(events, (QStringList{"ring", "activated"}));
}

} // namespace
} // namespace pelorin
