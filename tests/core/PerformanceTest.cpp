/*
 * Feeds scripted battery readings to the mode switch and checks when economy comes on, when a
 * change is told and when the mode is left alone.
 */
#include "core/Performance.h"
#include "core/OptionStore.h"
#include "drive/device/ScriptedDevice.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

using enum BatteryState;

struct PerformanceTest : testing::Test {
    bool isEconomyAt(BatteryReading reading)
    {
        device.battery.nextReading = reading;
        // The reading is taken in while the device settles, so the mode is asked after that.
        performance.checkBattery();
        device.settle();
        return performance.isEconomy();
    }

    drive::ScriptedDevice device;
    OptionStore store{device.storage, device.clock};
    Performance performance{device.battery, store};
};

TEST_F(PerformanceTest, TheModeFollowsTheBatteryAndEachChangeIsToldOnce)
{
    int changes = 0;
    QObject::connect(&performance, &Performance::switchedAutomatically, [&] { ++changes; });
    performance.initBattery();

    // The limit itself counts as low: 0.16 is still enough, 0.15 is not. Charging ends economy
    // even at 0.05. Five readings make two changes, on at the second and off at the fourth.
    EXPECT_FALSE(isEconomyAt({NotCharging, 0.16}));
    EXPECT_TRUE(isEconomyAt({NotCharging, 0.15}));
    EXPECT_TRUE(isEconomyAt({Unknown, 15}));
    EXPECT_FALSE(isEconomyAt({Charging, 0.05}));
    EXPECT_FALSE(isEconomyAt({NotCharging, 1}));
    EXPECT_EQ(changes, 2);
}

TEST_F(PerformanceTest, AMissingBatteryOrAChosenModeLeavesTheModeAlone)
{
    device.battery.supported = false;
    performance.initBattery();
    EXPECT_FALSE(isEconomyAt({NotCharging, 0}));

    device.battery.supported = true;
    performance.isAppModeAuto = false;
    // Called again, because the battery was missing at the first call.
    performance.initBattery();
    EXPECT_FALSE(isEconomyAt({NotCharging, 0.1}));
    // The first reading is taken in any mode.
    EXPECT_EQ(performance.batteryLevel(), 0.1);
}

} // namespace
} // namespace pelorin
