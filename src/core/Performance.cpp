#include "core/Performance.h"

#include "core/OptionStore.h"

namespace pelorin {
namespace {

constexpr double lowLevel = 0.15;

} // namespace

Performance::Performance(Battery &battery, OptionStore &store)
    : battery_(battery)
{
    store.keepEnum("appMode", appMode_, AppMode::Normal,
                   {{AppMode::Normal, "normal"}, {AppMode::Economy, "economy"}});
    store.keep("isAppModeAuto", isAppModeAuto, true);
    connect(&store, &OptionStore::completing, this, [this] {
        if (!distantDisplay)
            distantDisplay = DistantDisplay::Vessels;
    });
}

void Performance::initBattery()
{
    isBatterySupported_ = battery_.isSupported();
    if (!isBatterySupported_)
        return;
    connect(&battery_, &Battery::read, this, &Performance::battery_infoHandler, Qt::UniqueConnection);
    battery_.requestReading();
}

void Performance::checkBattery()
{
    if (isBatterySupported_ && isAppModeAuto)
        battery_.requestReading();
}

void Performance::battery_infoHandler(BatteryReading reading)
{
    batteryState_ = reading.state;
    batteryLevel_ = reading.level > 1 ? reading.level / 100 : reading.level;
    if (isAppModeAuto)
        fixPerformanceAuto();
}

void Performance::fixPerformanceAuto()
{
    const bool isLow = batteryLevel_ <= lowLevel && batteryState_ != BatteryState::Charging;
    const AppMode wanted = isLow ? AppMode::Economy : AppMode::Normal;
    if (wanted == appMode_)
        return;
    doPerformance(wanted);
    emit switchedAutomatically(wanted);
}

} // namespace pelorin
