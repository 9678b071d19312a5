#include "platform/linux/desktop/ScreenSaverLock.h"

#include "platform/linux/bus/BusObject.h"

namespace pelorin {
namespace {

const QString serviceName = "org.freedesktop.ScreenSaver";

BusObject screenSaver(const QString &service = serviceName)
{
    return {QDBusConnection::SessionBus, service, "/org/freedesktop/ScreenSaver", serviceName};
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
        screenSaver().watchOwner(
            this, [this](bool present, const QString &owner) { serviceChanged(present, owner); });
    }
    if (cookie_ || std::exchange(awaitsCookie_, true))
        return;
    const QVariantList arguments{QString("Pelorin"), QString("The screen is to stay on")};
    screenSaver().call("Inhibit", arguments, this, [this, presences = presences_](const QDBusMessage &reply) {
        takeReply(reply, presences);
    });
}

/// Replies and the news of a service that comes or goes may arrive in either order.
void ScreenSaverLock::serviceChanged(bool present, const QString &owner)
{
    if (!present) {
        departed_.insert(owner);
        if (cookie_ && cookie_->owner == owner)
            cookie_.reset();
        return;
    }
    ++presences_;
    setHeld(wanted_);
}

void ScreenSaverLock::takeReply(const QDBusMessage &reply, int presencesBefore)
{
    awaitsCookie_ = false;
    const bool isFromTheLiving = !isError(reply) && !departed_.contains(reply.service());
    if (isFromTheLiving)
        cookie_ = Cookie{reply.service(), reply.arguments().value(0).toUInt()};
    if (!wanted_)
        release();
    else if (!isFromTheLiving && (!isError(reply) || presences_ != presencesBefore))
        // The call went to a service that has gone, or failed before the one that has come since.
        inhibit();
}

void ScreenSaverLock::release()
{
    // Addressed to the service that granted it, so that it can never lift another's.
    if (const auto cookie = std::exchange(cookie_, std::nullopt))
        screenSaver(cookie->owner).send("UnInhibit", {cookie->number});
}

} // namespace pelorin
