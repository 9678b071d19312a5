/*
 * Reads the battery from UPower over the system bus: isSupported() blocks for one property, while
 * requestReading() returns at once and emits the reading when the reply comes.
 */
#include "platform/linux/UPowerBattery.h"

#include "platform/linux/bus/BusObject.h"

#include <QDBusReply>

namespace pelorin {
namespace {

/// Start-up waits for the first answer, for which the service may have to be started.
constexpr int patienceMs = 2000;

BusObject displayDevice()
{
    return {QDBusConnection::SystemBus, "org.freedesktop.UPower",
            "/org/freedesktop/UPower/devices/DisplayDevice", "org.freedesktop.UPower.Device"};
}

// The enumerators count up from 1 as UPower's state codes do, so their order must stay. Code 0 and
// those above 6 give Unknown.
BatteryState stateOf(uint code)
{
    enum Code { Charging = 1, Discharging, Empty, FullyCharged, PendingCharge, PendingDischarge };
    switch (code) {
    case Charging:
        return BatteryState::Charging;
    case FullyCharged:
        return BatteryState::Full;
    case Discharging:
    case Empty:
    case PendingCharge:
    case PendingDischarge:
        return BatteryState::NotCharging;
    default:
        return BatteryState::Unknown;
    }
}

} // namespace

bool UPowerBattery::isSupported()
{
    const BusObject device = displayDevice();
    auto call =
        QDBusMessage::createMethodCall(device.service, device.path, "org.freedesktop.DBus.Properties", "Get");
    call << device.interface << QStringLiteral("IsPresent");
    // A failed or late call leaves an empty value, so it reads as no battery.
    return QDBusReply<QVariant>(device.connection().call(call, QDBus::Block, patienceMs)).value().toBool();
}

void UPowerBattery::requestReading()
{
    displayDevice().readProperties(this, [this](const QVariantMap &device) {
        // UPower's 85 per cent is emitted as 0.85. A failed read gives an empty map, hence no
        // reading at all.
        if (device["IsPresent"].toBool())
            emit read({stateOf(device["State"].toUInt()), device["Percentage"].toDouble() / 100});
    });
}

} // namespace pelorin
