#pragma once

#include "platform/Battery.h"

#include <optional>

namespace pelorin {

class OptionStore;

enum class AppMode { Normal, Economy };
/// What the map shows of what lies far away. This app knows one way.
enum class DistantDisplay { Vessels };

/// The performance mode, and the rule by which it follows the battery.
class Performance : public QObject
{
    Q_OBJECT

public:
    Performance(Battery &battery, OptionStore &store);

    AppMode appMode() const { return appMode_; }
    bool isEconomy() const { return appMode_ == AppMode::Economy; }
    bool issmoothanimations() const { return !isEconomy(); }
    /// The frame rate follows when it is next raised.
    void doPerformance(AppMode mode) { appMode_ = mode; }

    /// Starts listening to the battery, if there is one, and asks for a first reading.
    void initBattery();
    bool isBatterySupported() const { return isBatterySupported_; }
    /// Asks for a reading, provided that the mode follows the battery.
    void checkBattery();
    /// Chooses the mode from the last reading. Before the first, the battery counts as low.
    void fixPerformanceAuto();

    /// No value before the first reading.
    std::optional<BatteryState> batteryState() const { return batteryState_; }
    /// A fraction of 1; -1 before the first reading.
    double batteryLevel() const { return batteryLevel_; }

    /// The mode follows the battery.
    bool isAppModeAuto = true;
    /// Given once the options are complete; only the analytics read it.
    std::optional<DistantDisplay> distantDisplay;

signals:
    /// fixPerformanceAuto() has changed the mode.
    void switchedAutomatically(pelorin::AppMode mode);

private:
    void battery_infoHandler(BatteryReading reading);

    Battery &battery_;
    AppMode appMode_ = AppMode::Normal;
    bool isBatterySupported_ = false;
    std::optional<BatteryState> batteryState_;
    double batteryLevel_ = -1;
};

} // namespace pelorin
