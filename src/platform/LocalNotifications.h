#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QObject>

#include <list>

namespace pelorin {

class Lifecycle;

struct NotificationAction {
    QString id;
    QString title;
    bool destructive = false;
    /// Choosing it takes the notification away.
    bool dismisses = false;
};

struct NotificationCategory {
    QString id;
    QList<NotificationAction> actions;
};

struct NotificationChannel {
    QString id;
    QString name;
    int importance = 3;
};

struct NotificationSetup {
    QList<NotificationCategory> categories;
    QList<NotificationChannel> channels;
    /// Unless set, one that falls due while the app is in front is delivered unseen.
    bool showInForeground = true;
};

struct Notification {
    static constexpr int ordinaryPriority = 3;

    int id = 0;
    /// Also the alert text.
    QString title;
    /// Plain text, shown whole.
    QString body;
    Millis delay{};
    /// Anything above the ordinary is urgent.
    int priority = ordinaryPriority;
    QString sound;
    bool vibrates = false;
    bool lights = false;
    /// The id of the category whose actions it offers, if any.
    QString category;
    QString payload;
};

/// Shows notifications outside the app's window, now or after a delay.
///
/// One notification is *shown* for an id, and a later one takes its place. Several may be *pending*
/// under one id, as long as their payloads differ: a post replaces the pending one with its id and
/// payload. This class keeps the schedule; an implementation shows and withdraws, and sees to it
/// that pending notifications outlive an app that is killed.
class LocalNotifications : public QObject
{
    Q_OBJECT

public:
    enum class Authorisation { NotDetermined, Denied, Authorised };

    struct Pending {
        Notification notification;
        Millis dueIn;
    };

    LocalNotifications(Clock &clock, const Lifecycle &lifecycle);

    /// Posting to a service that is not supported does no harm.
    virtual bool isSupported() = 0;
    virtual Authorisation authorisation() const { return Authorisation::Authorised; }
    virtual void requestAuthorisation() {}
    /// Opens the device's notification settings, if it has such a page.
    virtual void openSettings() {}

    /// Registers the app with the service.
    void setUp(const NotificationSetup &setup) { setup_ = setup; }
    void post(const Notification &notification);
    /// Withdraws what has that id, shown or pending.
    void cancel(int id);
    /// Withdraws everything, with what an earlier run has left pending.
    void cancelAll();

    /// In the order of posting.
    QList<Pending> pending() const;

signals:
    void delivered(int id);
    /// The user has tapped the notification, which takes it away.
    void selected(int id);
    void actionChosen(const QString &actionId);

protected:
    virtual void show(const Notification &notification) = 0;
    virtual void withdraw(int id) = 0;
    virtual void withdrawAll() = 0;
    /// pending() may have changed.
    virtual void pendingChanged() {}

    QList<NotificationAction> actionsOf(const Notification &notification) const;
    /// The user has chosen \a actionId on the shown \a notification.
    void choose(const Notification &notification, const QString &actionId);

private:
    struct Entry {
        Entry(Clock &clock, Notification posted);

        Notification notification;
        Millis due;
        Timer timer;
    };

    void deliver(std::list<Entry>::iterator entry);

    Clock &clock_;
    NotificationSetup setup_;
    std::list<Entry> entries_;
    bool inForeground_ = true;
};

} // namespace pelorin
