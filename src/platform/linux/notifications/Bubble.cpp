#include "platform/linux/notifications/Bubble.h"

namespace pelorin {

BusObject notificationServer()
{
    const QString name = "org.freedesktop.Notifications";
    return {QDBusConnection::SessionBus, name, "/org/freedesktop/Notifications", name};
}

QVariantList Bubble::notifyArguments(const QStringList &actions) const
{
    // A bubble that stays is updated in place; one that expired would pop up anew with every post.
    constexpr int neverExpires = 0;
    constexpr uchar normalUrgency = 1;
    constexpr uchar criticalUrgency = 2;
    const QString appName = "Pelorin";
    const QString desktopEntry = "pelorin";
    const QVariantMap hints{
        {"desktop-entry", desktopEntry},
        {"urgency", QVariant::fromValue(urgent ? criticalUrgency : normalUrgency)},
        {"suppress-sound", !urgent},
    };
    return {appName, replaces, desktopEntry, title, body.toHtmlEscaped(), actions, hints, neverExpires};
}

} // namespace pelorin
