/// doomed NOTIFIER: stands for an app that reports until it is killed. Its clock stands still, so it
/// never delivers the warning that it leaves pending.

#include "drive/device/ScriptedSystem.h"
#include "drive/device/VirtualClock.h"
#include "platform/linux/notifications/DesktopNotifications.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    using namespace pelorin;
    const QCoreApplication application(argc, argv);
    drive::VirtualClock clock(QDateTime::fromSecsSinceEpoch(0), 1);
    drive::ScriptedLifecycle lifecycle(clock);
    DesktopNotifications notifications(clock, lifecycle,
                                       {QCoreApplication::arguments().value(1), "boat", 4s});

    notifications.post({.id = 1, .title = "Broadcasting", .payload = "sending"});
    clock.step(0ms);
    QTimer reports;
    reports.callOnTimeout(
        [&] { notifications.post({.id = 1, .title = "Broadcasting stopped", .payload = "stopped"}); });
    reports.start(50ms);
    return QCoreApplication::exec();
}
