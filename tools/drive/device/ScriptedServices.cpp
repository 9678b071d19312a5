/*
 * Plays the user and the system towards the app. A permission prompt is answered through the
 * clock, after the request has returned; the other signals are emitted within the call that causes
 * them.
 */
#include "drive/device/ScriptedServices.h"

namespace pelorin::drive {

ScriptedPermissions::ScriptedPermissions(Clock &clock)
    : clock_(clock)
{}

bool ScriptedPermissions::request(Permission permission)
{
    // A permission without a script gets the default one, whose answer is a grant.
    const auto answer = scripts.value(permission).answer;
    if (!answer)
        return false;
    requested.append(permission);
    clock_.after(0ms, this, [this, permission, answer] {
        // Stored before the signal, so a listener that asks for the status sees the new one. The
        // answer is the one scripted when the request was made.
        scripts[permission].status = *answer;
        emit answered(permission, *answer);
    });
    return true;
}

ScriptedLocation::ScriptedLocation(const Permissions &permissions)
    : permissions_(permissions)
{}

bool ScriptedLocation::isMuted()
{
    const PermissionStatus status = permissions_.status(Permission::Location);
    return muted || status == PermissionStatus::Undecided || status == PermissionStatus::Denied;
}

void ScriptedLocation::fix(const LocationUpdate &update)
{
    // A fix that arrives while muted is dropped, not kept for later.
    if (isSupported() && !isMuted())
        deliverToAll(update);
}

void ScriptedNotifications::tap()
{
    // The notification leaves the list before the signal goes out. With none shown, the id is 0.
    emit selected(shown_.isEmpty() ? 0 : shown_.takeLast().id);
}

void ScriptedNotifications::act(const QString &actionId)
{
    const auto offering = std::find_if(shown_.crbegin(), shown_.crend(),
                                       [this](const Notification &one) { return !actionsOf(one).isEmpty(); });
    choose(offering == shown_.crend() ? Notification() : *offering, actionId);
}

void ScriptedNotifications::show(const Notification &notification)
{
    // Showing an id again replaces the old notification and makes it the newest.
    withdraw(notification.id);
    shown_.append(notification);
}

void ScriptedNotifications::withdraw(int id)
{
    shown_.removeIf([id](const Notification &one) { return one.id == id; });
}

void ScriptedModes::set(bool &mode, bool on)
{
    // Setting a mode to the value it already has emits nothing.
    if (std::exchange(mode, on) != on)
        emit changed();
}

void ScriptedNetwork::change()
{
    if (started_)
        emit changed();
}

} // namespace pelorin::drive
