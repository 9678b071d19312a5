#pragma once

#include "platform/LocalNotifications.h"
#include "platform/linux/notifications/Handover.h"

#include <QSet>

namespace pelorin {

/// Notifications through org.freedesktop.Notifications. While any is pending, a detached helper
/// stands by to show it should the app be killed; see Handover.
class DesktopNotifications final : public LocalNotifications
{
    Q_OBJECT

public:
    struct Helper {
        QString program;
        /// Tells this installation's pending notifications from those of another: its data folder.
        QString identity;
        /// How late the app may be before the helper steps in.
        Millis grace = 10s;
    };

    DesktopNotifications(Clock &clock, Lifecycle &lifecycle, Helper helper);

    /// True until the bus has said that it has no notification server.
    bool isSupported() override;

private slots:
    void onActionInvoked(uint serverId, const QString &key);
    void onClosed(uint serverId);

private:
    struct Shown {
        /// The newest one; none when it was withdrawn while the server had yet to answer.
        std::optional<Notification> notification;
        uint serverId = 0;
        bool awaitsAnswer = false;
        /// The notification has changed since it was sent.
        bool outdated = false;
    };

    void show(const Notification &notification) override;
    void withdraw(int id) override;
    void withdrawAll() override;
    void pendingChanged() override;

    void connectOnce();
    void update(int id, std::optional<Notification> notification);
    void synchronise(int id);
    bool isHelperStandingBy() const;
    Bubble bubbleOf(const Notification &notification) const;
    QStringList actionListOf(const Notification &notification) const;
    QString handoverFile() const;

    Lifecycle &lifecycle_;
    Helper helper_;
    /// What a helper was last given; empty when none is in charge.
    Handover handedOver_;
    QMap<int, Shown> shown_;
    /// The unique names of servers that have gone, which the bus never gives out again.
    QSet<QString> departed_;
    bool connected_ = false;
    bool supported_ = true;
};

} // namespace pelorin
