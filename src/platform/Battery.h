#pragma once

#include <QObject>

namespace pelorin {

enum class BatteryState { Charging, Full, NotCharging, NotSupported, Unknown };

struct BatteryReading {
    BatteryState state = BatteryState::Unknown;
    /// A fraction of 1; a value above 1 is a percentage.
    double level = -1;
};

/// Reads the battery on request.
class Battery : public QObject
{
    Q_OBJECT

public:
    /// False on a device without a battery, which would otherwise pass for an empty one.
    virtual bool isSupported() = 0;
    /// The reading arrives after this call has returned, or not at all when it fails.
    virtual void requestReading() = 0;

signals:
    void read(pelorin::BatteryReading reading);
};

} // namespace pelorin
