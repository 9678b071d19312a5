#include "platform/linux/desktop/ScreenSaverLock.h"

#include "platform/linux/bus/BusObject.h"

namespace pelorin {
namespace {

BusObject screenSaver()
{
    const QString name = "org.freedesktop.ScreenSaver";
    return {QDBusConnection::SessionBus, name, "/org/freedesktop/ScreenSaver", name};
}

} // namespace

void ScreenSaverLock::setHeld(bool held)
{
    wanted_ = held;
    if (held)
        inhibit();
    else
        release();
}

void ScreenSaverLock::inhibit()
{
    if (!std::exchange(watching_, true)) {
        screenSaver().watchService(this, [this](bool present) {
            if (present)
                setHeld(wanted_);
            else
                cookie_.reset();
        });
    }
    if (cookie_ || std::exchange(awaitsCookie_, true))
        return;
    const QVariantList arguments{QString("Pelorin"), QString("The screen is to stay on")};
    screenSaver().call("Inhibit", arguments, this, [this](const QDBusMessage &reply) {
        awaitsCookie_ = false;
        if (!isError(reply))
            cookie_ = reply.arguments().value(0).toUInt();
        if (!wanted_)
            release();
    });
}

void ScreenSaverLock::release()
{
    if (const auto cookie = std::exchange(cookie_, std::nullopt))
        screenSaver().send("UnInhibit", {*cookie});
}

} // namespace pelorin
