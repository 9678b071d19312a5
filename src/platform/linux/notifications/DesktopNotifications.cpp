/*
 * Keeps one entry per notification id and brings the server's bubbles into line with it through
 * asynchronous calls. A change is stored first and sent at once only if no Notify call for that id
 * is unanswered; otherwise the reply sends the newest state. Signals from the server are matched
 * to entries by the server's id. Separately, each change of the pending list, and each reply,
 * rewrites the hand-over file and starts a helper if none is standing by.
 */
#include "platform/linux/notifications/DesktopNotifications.h"

#include "platform/Lifecycle.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

namespace pelorin {
namespace {

/// The action that a server invokes for a click on the notification itself.
constexpr QLatin1String tapKey("default");

// The helper outlives the app, so it is given the null device for its streams and holds on to no
// terminal or pipe of the app.
bool startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace

DesktopNotifications::DesktopNotifications(Clock &clock, Lifecycle &lifecycle, Helper helper)
    : LocalNotifications(clock, lifecycle)
    , lifecycle_(lifecycle)
    , helper_(std::move(helper))
{}

bool DesktopNotifications::isSupported()
{
    connectOnce();
    return supported_;
}

// Runs on first use only. The reply to GetCapabilities comes later, so the first isSupported()
// still answers with the initial value.
void DesktopNotifications::connectOnce()
{
    if (std::exchange(connected_, true))
        return;
    const BusObject server = notificationServer();
    server.subscribe("ActionInvoked", this, SLOT(onActionInvoked(uint, QString)));
    server.subscribe("NotificationClosed", this, SLOT(onClosed(uint)));
    server.watchOwner(this, [this](bool present, const QString &owner) {
        if (present) {
            supported_ = true;
        } else { // The next server gives the same ids to other bubbles.
            departed_.insert(owner);
            shown_.removeIf([](const auto &entry) { return !entry.value().awaitsAnswer; });
        }
    });
    server.call("GetCapabilities", {}, this,
                [this](const QDBusMessage &reply) { supported_ = !isServiceMissing(reply); });
}

void DesktopNotifications::show(const Notification &notification)
{
    connectOnce();
    update(notification.id, notification);
}

void DesktopNotifications::withdraw(int id)
{
    update(id, std::nullopt);
}

void DesktopNotifications::withdrawAll()
{
    // keys() is a copy, which matters because withdraw() can remove the entry from the map.
    for (const int id : shown_.keys())
        withdraw(id);
}

// If an id is shown, then changed twice before the server answers, only the second change is sent,
// once the answer is in. Withdrawing an id that was never shown makes an entry that synchronise()
// drops again without a call.
void DesktopNotifications::update(int id, std::optional<Notification> notification)
{
    Shown &shown = shown_[id];
    shown.notification = std::move(notification);
    shown.outdated = true;
    // Until the server has named a bubble, it can be neither replaced nor closed.
    if (!shown.awaitsAnswer)
        synchronise(id);
}

void DesktopNotifications::synchronise(int id)
{
    Shown &shown = shown_[id];
    if (!shown.notification) {
        if (const uint serverId = shown_.take(id).serverId)
            notificationServer().send("CloseNotification", {serverId});
        return;
    }
    // Cleared before the call, so that an update made during the wait sets it again and the reply
    // can tell.
    shown.outdated = false;
    shown.awaitsAnswer = true;
    const auto arguments = bubbleOf(*shown.notification).notifyArguments(actionListOf(*shown.notification));
    notificationServer().call("Notify", arguments, this, [this, id](const QDBusMessage &reply) {
        // The entry is still there: whatever removes entries spares those that await an answer.
        Shown &answered = shown_[id];
        answered.awaitsAnswer = false;
        // A server that has gone took its bubble along, and its id may be another's on the next one.
        const bool isGone = isError(reply) || departed_.contains(reply.service());
        answered.serverId = isGone ? 0 : reply.arguments().value(0).toUInt();
        // This may remove the entry, so the reference must not be used after it.
        if (answered.outdated)
            synchronise(id);
        // The hand-over file carries the server's id too, so it is written again for the helper to
        // replace this bubble rather than add a second.
        pendingChanged();
    });
}

void DesktopNotifications::onActionInvoked(uint serverId, const QString &key)
{
    const auto shown = std::ranges::find(std::as_const(shown_), serverId, &Shown::serverId);
    if (shown == shown_.cend() || !shown->notification)
        return;
    // A copy, as withdraw() clears or removes the entry that it came from.
    const Notification notification = *shown->notification;
    if (key != tapKey)
        return choose(notification, key);
    withdraw(notification.id);
    lifecycle_.bringToFront();
    emit selected(notification.id);
}

// An entry that awaits an answer is kept, since the reply is about to write its new id there.
void DesktopNotifications::onClosed(uint serverId)
{
    shown_.removeIf(
        [=](const auto &entry) { return entry.value().serverId == serverId && !entry.value().awaitsAnswer; });
}

void DesktopNotifications::pendingChanged()
{
    const QString fileName = handoverFile();
    Handover handover;
    const auto now = Handover::Moment::clock::now();
    // With the default grace of 10 s, a notification due in 5 s becomes overdue 15 s from now.
    for (const auto &[notification, dueIn] : pending())
        handover.items.append({now + dueIn + helper_.grace, notification.id, bubbleOf(notification)});
    if (handover.items.isEmpty()) {
        handedOver_ = {};
        QFile::remove(fileName);
        return;
    }

    const bool needsHelper = !isHelperStandingBy();
    // A running helper keeps its token and picks up the new list. A new token makes any older
    // helper quit when it next reads the file.
    handover.token = needsHelper ? QUuid::createUuid().toString(QUuid::Id128) : handedOver_.token;
    QDir().mkpath(QFileInfo(fileName).path());
    // The file has to be complete before the helper starts, because the helper reads it at once
    // and quits if the token differs. After a failure handedOver_ stays as it was, so a helper
    // that did not start is not counted as standing by.
    if (handover.write(fileName)
        && (!needsHelper || startDetached(helper_.program, {fileName, handover.token})))
        handedOver_ = handover;
}

/// If the app has hung until all was overdue, the helper has shown it and ended.
bool DesktopNotifications::isHelperStandingBy() const
{
    const auto now = Handover::Moment::clock::now();
    return std::ranges::any_of(handedOver_.items,
                               [now](const Handover::Item &item) { return item.overdue > now; });
}

// An id without an entry yields a server id of 0, which asks for a new bubble.
Bubble DesktopNotifications::bubbleOf(const Notification &notification) const
{
    const bool urgent = notification.priority > Notification::ordinaryPriority;
    return {
        .title = notification.title,
        .body = notification.body,
        .urgent = urgent,
        .replaces = shown_.value(notification.id).serverId,
    };
}

QStringList DesktopNotifications::actionListOf(const Notification &notification) const
{
    QStringList list{tapKey, "Open"};
    for (const NotificationAction &action : actionsOf(notification))
        list << action.id << action.title;
    return list;
}

/// In the runtime folder, which is in memory, private to the user, and empty after a restart.
QString DesktopNotifications::handoverFile() const
{
    // Each identity gets a folder of its own, named with 16 hex digits of the hash. The helper
    // watches the whole folder, so changes by another installation do not wake it.
    const QByteArray key = QCryptographicHash::hash(helper_.identity.toUtf8(), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/pelorin-"
           + QString::fromLatin1(key.left(8).toHex()) + "/pending.json";
}

} // namespace pelorin
