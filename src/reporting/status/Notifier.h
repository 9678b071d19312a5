#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace pelorin {

class DeviceModes;
class LocalNotifications;
class MyVessels;
class ReportingState;

/// Tells the user outside the app's window how reporting stands, and hears the answers.
///
/// Each status re-arms the warning "Broadcasting stopped", which the device delivers by itself: it
/// comes when reports stop succeeding, even if the app is no longer there to say so.
class Notifier : public QObject
{
    Q_OBJECT

public:
    static constexpr int localNotificationId = 1;
    static constexpr int localNotificationId_idle = 2;
    static constexpr int localNotificationId_collision = 3;

    struct Needs {
        Clock &clock;
        LocalNotifications &notifications;
        DeviceModes &modes;
        const ReportingState &state;
        const MyVessels &vessels;
    };

    explicit Notifier(const Needs &needs);

    void initLocalNotifications();
    void checkIdleDeviceHandlers();

    /// Posts the status "Broadcasting to Quendrix".
    void sendLocalNotification(const QString &body);
    /// The status after a successful position report.
    void announceSuccess();
    void sendLocalNotificationOverLand();
    void sendLocalNotificationCollisionAlert(const QString &body);
    void cancelNotification(int id);
    void cancelAllNotifications();

    // As last read.
    bool idleMode = false;
    bool powerSaveMode = false;

signals:
    /// A notification was tapped while reporting is off and could start.
    void resumeRequested();
    void stopRequested();

private:
    void requestAuthorisation();
    void sendLocalNotificationWarning();
    void notifications_selectedHandler();
    void notifications_actionHandler(const QString &action);
    void readDeviceStates();
    void checkDeviceStates();

    Needs use_;
    QString lastLNstring_;
};

} // namespace pelorin
