/*
 * Keeps posted notifications in a list of entries, each with its own timer. The timer leads to
 * deliver(), which removes the entry, shows it unless the setup hides it in the foreground, and
 * emits delivered() either way. pendingChanged() comes after the list has changed, so pending() is
 * up to date by then.
 */
#include "platform/LocalNotifications.h"

#include "platform/Lifecycle.h"

namespace pelorin {

// The delay is read from the member, as the parameter has been moved from; notification must stay
// declared before due.
LocalNotifications::Entry::Entry(Clock &clock, Notification posted)
    : notification(std::move(posted))
    , due(clock.sinceLaunch() + notification.delay)
    , timer(clock)
{}

LocalNotifications::LocalNotifications(Clock &clock, const Lifecycle &lifecycle)
    : clock_(clock)
{
    connect(&lifecycle, &Lifecycle::activated, this, [this] { inForeground_ = true; });
    connect(&lifecycle, &Lifecycle::deactivated, this, [this] { inForeground_ = false; });
}

void LocalNotifications::post(const Notification &notification)
{
    entries_.remove_if([&](const Entry &entry) {
        return entry.notification.id == notification.id && entry.notification.payload == notification.payload;
    });
    const auto entry = entries_.emplace(entries_.end(), clock_, notification);
    // A list keeps this iterator valid while other entries come and go.
    entry->timer.start(notification.delay, [this, entry] { deliver(entry); });
    pendingChanged();
}

void LocalNotifications::cancel(int id)
{
    entries_.remove_if([id](const Entry &entry) { return entry.notification.id == id; });
    withdraw(id);
    pendingChanged();
}

void LocalNotifications::cancelAll()
{
    entries_.clear();
    withdrawAll();
    pendingChanged();
}

QList<LocalNotifications::Pending> LocalNotifications::pending() const
{
    QList<Pending> all;
    // Posted at 10 s with a delay of 5 s, an entry reports 3 s at 12 s.
    for (const Entry &entry : entries_)
        all.append({entry.notification, entry.due - clock_.sinceLaunch()});
    return all;
}

QList<NotificationAction> LocalNotifications::actionsOf(const Notification &notification) const
{
    const auto found = std::ranges::find(setup_.categories, notification.category, &NotificationCategory::id);
    return found == setup_.categories.end() ? QList<NotificationAction>() : found->actions;
}

void LocalNotifications::choose(const Notification &notification, const QString &actionId)
{
    const auto actions = actionsOf(notification);
    const auto action = std::ranges::find(actions, actionId, &NotificationAction::id);
    // An id that matches no action withdraws nothing, yet is still announced.
    if (action != actions.end() && action->dismisses)
        withdraw(notification.id);
    emit actionChosen(actionId);
}

void LocalNotifications::deliver(std::list<Entry>::iterator entry)
{
    // Moved out first, because the erase destroys the entry and its timer.
    const Notification notification = std::move(entry->notification);
    entries_.erase(entry);
    if (setup_.showInForeground || !inForeground_)
        show(notification);
    pendingChanged();
    emit delivered(notification.id);
}

} // namespace pelorin
