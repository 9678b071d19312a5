#include "platform/linux/UPowerBattery.h"

#include <QDBusConnection>
#include <QDBusPendingReply>

namespace pelorin {
namespace {

/// Start-up waits for the first answer, for which the service may have to be started.
constexpr int patienceMs = 2000;

using Properties = QDBusPendingReply<QVariantMap>;

Properties askForProperties()
{
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.UPower",
                                                       "/org/freedesktop/UPower/devices/DisplayDevice",
                                                       "org.freedesktop.DBus.Properties", "GetAll");
    return QDBusConnection::systemBus().asyncCall(call << QStringLiteral("org.freedesktop.UPower.Device"),
                                                  patienceMs);
}

bool showsBattery(const Properties &reply)
{
    return reply.isValid() && reply.value().value("IsPresent").toBool();
}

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
    Properties reply = askForProperties();
    reply.waitForFinished();
    return showsBattery(reply);
}

void UPowerBattery::requestReading()
{
    auto *watcher = new QDBusPendingCallWatcher(askForProperties(), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (const Properties reply = *watcher; showsBattery(reply)) {
            const QVariantMap device = reply.value();
            emit read({stateOf(device["State"].toUInt()), device["Percentage"].toDouble() / 100});
        }
    });
}

} // namespace pelorin
