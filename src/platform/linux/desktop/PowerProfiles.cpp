/*
 * Starts watching at the first isPowerSave(), which answers false because the reading is still on
 * its way; a different result arrives later through changed().
 */
#include "platform/linux/desktop/PowerProfiles.h"

#include "platform/linux/bus/BusObject.h"

namespace pelorin {
namespace {

BusObject profiles()
{
    const QString name = "net.hadess.PowerProfiles";
    return {QDBusConnection::SystemBus, name, "/net/hadess/PowerProfiles", name};
}

} // namespace

bool PowerProfiles::isPowerSave()
{
    if (!std::exchange(watching_, true)) {
        profiles().subscribeToProperties(this, SLOT(readProfile()));
        // A service that comes is read afresh, and one that goes takes power save with it.
        profiles().watchService(this,
                                [this](bool present) { present ? readProfile() : setPowerSave(false); });
        readProfile();
    }
    return powerSave_;
}

void PowerProfiles::readProfile()
{
    profiles().readProperties(this, [this](const QVariantMap &properties) {
        // A failed read has no profile name and so counts as off.
        setPowerSave(properties.value("ActiveProfile").toString() == "power-saver");
    });
}

void PowerProfiles::setPowerSave(bool on)
{
    if (std::exchange(powerSave_, on) != on)
        emit changed();
}

} // namespace pelorin
