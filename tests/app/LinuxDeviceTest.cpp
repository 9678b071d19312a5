/*
 * Checks the Linux platform layer against a private message bus, a mocked UPower service and real
 * windows. Bus replies and window changes arrive through the event loop, so the tests wait with
 * eventually() before they compare results.
 */
#include "platform/linux/LinuxDevice.h"
#include "core/OptionStore.h"
#include "core/Performance.h"
#include "drive/device/VirtualClock.h"
#include "platform/Storage.h"
#include "platform/Surface.h"
#include "platform/linux/LinuxDeviceInfo.h"
#include "platform/linux/UPowerBattery.h"
#include "platform/linux/WindowLifecycle.h"
#include "support/PrivateBus.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QQuickWindow>
#include <QTemporaryDir>

namespace pelorin {
namespace {

const QString upower = QStringLiteral("org.freedesktop.UPower");

// Sets the state of the mocked display device, which the battery under test then reads over the
// bus.
void showBattery(bool isPresent, uint state, double percent)
{
    const uint kind = 2;
    PrivateBus::call(upower, "/org/freedesktop/UPower", "org.freedesktop.DBus.Mock.SetupDisplayDevice",
                     {kind, state, percent, 0.0, 0.0, 0.0, 0LL, 0LL, isPresent, "", 1U});
}

// Support depends on both the service and a battery being present: it is denied without the
// service, denied again with the service but no battery, and granted once one is shown.
TEST(UPowerBattery, ReadsTheDisplayDeviceAndNeverTakesAMissingBatteryForAnEmptyOne)
{
    PrivateBus bus;
    UPowerBattery battery;
    EXPECT_FALSE(battery.isSupported());
    bus.mock(upower, "upower");
    showBattery(false, 0, 0);
    EXPECT_FALSE(battery.isSupported());

    std::optional<BatteryReading> reading;
    QObject::connect(&battery, &Battery::read, [&](BatteryReading arrived) { reading = arrived; });
    using enum BatteryState;
    for (const auto &[code, state] :
         {std::pair{1U, Charging}, {2U, NotCharging}, {4U, Full}, {0U, Unknown}}) {
        showBattery(true, code, 1);
        // Emptied before each request, or the answer of the previous round would end the wait at
        // once.
        reading.reset();
        battery.requestReading();
        ASSERT_TRUE(eventually([&] { return reading.has_value(); }));
        EXPECT_EQ(reading->state, state);
        // UPower tells percent while a reading holds a fraction, so 1 must arrive as 0.01 and not
        // as a full battery.
        EXPECT_EQ(reading->level, 0.01);
    }
    EXPECT_TRUE(battery.isSupported());
}

// Follows a reading from the mocked service through the battery to the economy mode, with one
// awaited reading for each change.
TEST(UPowerBattery, DrivesTheAutomaticEconomyMode)
{
    PrivateBus bus;
    bus.mock(upower, "upower");
    QTemporaryDir folder;
    Storage storage(folder.path(), Storage::Durability::Kill);
    drive::VirtualClock clock(QDateTime::fromSecsSinceEpoch(0), 1);
    OptionStore store(storage, clock);
    UPowerBattery battery;
    Performance performance(battery, store);
    int readings = 0;
    QObject::connect(&battery, &Battery::read, [&] { ++readings; });
    showBattery(true, 2, 50);
    performance.initBattery();
    ASSERT_TRUE(eventually([&] { return readings == 1; }));

    const uint charging = 1;
    const uint discharging = 2;
    // The rows differ in one thing at a time: at 15 percent charging alone turns the economy mode
    // off, and while discharging 16 percent is already enough to leave it.
    for (const auto &[state, percent, isEconomy] :
         {std::tuple{discharging, 15.0, true}, {charging, 15.0, false}, {discharging, 16.0, false}}) {
        showBattery(true, state, percent);
        performance.checkBattery();
        // The expected count is fixed when the lambda is made. Worked out inside it, the sum would
        // grow with the counter and never be met.
        ASSERT_TRUE(eventually([&, expected = readings + 1] { return readings == expected; }));
        EXPECT_DOUBLE_EQ(performance.batteryLevel(), percent / 100);
        EXPECT_EQ(performance.isEconomy(), isEconomy) << state << " at " << percent;
    }
}

// Collects the lifecycle's signals in one string, so that their order and any surplus signal show
// in the comparison.
TEST(WindowLifecycle, BackMinimisesAndClosingExitsFromTheForeground)
{
    Surface surface(LinuxDeviceInfo::phoneWindow);
    WindowLifecycle lifecycle(surface);
    QString events;
    QObject::connect(&lifecycle, &Lifecycle::activated, [&] { events += "front "; });
    QObject::connect(&lifecycle, &Lifecycle::deactivated, [&] { events += "back "; });
    QObject::connect(&lifecycle, &Lifecycle::exiting, [&] { events += "exit"; });
    surface.window().show();
    ASSERT_TRUE(eventually([&] { return surface.window().isActive(); }));

    // Another window takes the focus, and the events must stay empty: losing focus alone does not
    // count as going to the background.
    QWindow other;
    other.show();
    other.requestActivate();
    ASSERT_TRUE(eventually([&] { return other.isActive(); }));
    EXPECT_EQ(events, "");

    // The result is compared right after this without a wait, so the signal has to be passed on at
    // once.
    emit surface.backLeftToPlatform();
    EXPECT_EQ(events, "back ");
    lifecycle.bringToFront();
    ASSERT_TRUE(eventually([&] { return events.contains("front"); }));
    surface.window().close();
    ASSERT_TRUE(eventually([&] { return events.endsWith("exit"); }));
    // No second "back " may stand before "exit": closing from the foreground goes straight to the
    // exit.
    EXPECT_EQ(events, "back front exit");
}

// The read is requested first and must stay unanswered through the completed artwork, until the
// network service starts.
TEST(LinuxDevice, NoSecretIsAskedForUntilTheNetworksBackendHasLoaded)
{
    PrivateBus bus;
    QTemporaryDir data;
    LinuxDevice device({.settings = readBuildSettings({}), .dataDir = data.path(), .location = {}});
    bool isAnswered = false;
    const QObject owner;
    device.credentials.read("loginpassword", &owner,
                            [&](const std::optional<QString> &) { isAnswered = true; });
    // Completing the artwork must not be enough to let the waiting read go ahead.
    device.surface.completeArtwork();
    // The keyring answers within milliseconds when it may ask: here no service holds secrets.
    EXPECT_FALSE(eventually([&] { return isAnswered; }, 500ms));

    device.services.network.start();
    // With no service to hold secrets the answer's content does not matter, only that the callback
    // runs.
    EXPECT_TRUE(eventually([&] { return isAnswered; }));
}

// Each side is treated by itself: the width grows from 300 to the required 400, while the height
// of 500 already exceeds 400 and stays.
TEST(LinuxDeviceInfo, AWindowThatIsTooSmallForTheLayoutGrows)
{
    QWindow window;
    window.resize(300, 500);
    LinuxDeviceInfo info(window);
    info.setLeastRoom({400, 400});
    EXPECT_EQ(info.screen().fullScreenSize, QSize(400, 500));
    EXPECT_EQ(window.minimumSize(), QSize(400, 400));
}

} // namespace
} // namespace pelorin
