#include "reporting/status/Notifier.h"

#include "format/Numbers.h"
#include "platform/DeviceModes.h"
#include "platform/LocalNotifications.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/records/MyVessels.h"

namespace pelorin {
namespace {

constexpr QLatin1String sendCategory("SEND_CATEGORY");
constexpr QLatin1String stopAction("stop_sending");
constexpr QLatin1String stoppedTitle("Broadcasting stopped");
constexpr QLatin1String mayPreventBody("This state may prevent Pelorin from broadcasting");

constexpr Millis statusDelay = 3s;
constexpr Millis warningGrace = 20min;
constexpr Millis repostDelay = 500ms;
constexpr Millis deviceStateDelay = 2s;

QString payloadOf(int id, const char *subid)
{
    return QStringLiteral(R"({"id":%1,"subid":"%2"})").arg(id).arg(QLatin1String(subid));
}

Notification alert(int id, const char *subid, const QString &title, const QString &body)
{
    return {
        .id = id,
        .title = title,
        .body = body,
        .priority = Notification::ordinaryPriority + 1,
        .vibrates = true,
        .lights = true,
        .payload = payloadOf(id, subid),
    };
}

} // namespace

Notifier::Notifier(const Needs &needs)
    : use_(needs)
{}

void Notifier::initLocalNotifications()
{
    LocalNotifications &service = use_.notifications;
    if (!service.isSupported())
        return;
    connect(&service, &LocalNotifications::selected, this, &Notifier::notifications_selectedHandler);
    connect(&service, &LocalNotifications::actionChosen, this, &Notifier::notifications_actionHandler);
    const NotificationAction stop{
        .id = stopAction, .title = "Stop sending", .destructive = true, .dismisses = true};
    service.setUp({
        .categories = {{sendCategory, {stop}}},
        .channels = {{.id = "example_channel", .name = "Example Channel", .importance = 3}},
        .showInForeground = false,
    });
    requestAuthorisation();
    cancelAllNotifications();
}

void Notifier::requestAuthorisation()
{
    using enum LocalNotifications::Authorisation;
    if (use_.notifications.authorisation() == NotDetermined)
        use_.notifications.requestAuthorisation();
    else if (use_.notifications.authorisation() == Denied)
        use_.notifications.openSettings();
}

void Notifier::sendLocalNotification(const QString &body)
{
    if (!use_.notifications.isSupported())
        return;
    use_.notifications.post({
        .id = localNotificationId,
        .title = "Broadcasting to Quendrix",
        .body = body,
        .delay = statusDelay,
        .sound = "assets/notifications/sounds/notification",
        .category = sendCategory,
        .payload = payloadOf(localNotificationId, "sending"),
    });
    lastLNstring_ = body;
    sendLocalNotificationWarning();
}

void Notifier::sendLocalNotificationWarning()
{
    Notification warning = alert(localNotificationId, "stopped", stoppedTitle, "Tap to resume broadcasting");
    warning.delay = std::chrono::seconds(toInt32(60 * use_.state.veskPositionInterval)) + warningGrace;
    warning.sound = "default";
    use_.notifications.post(warning);
}

void Notifier::announceSuccess()
{
    // An answer can arrive after the stop, and must not say that the app broadcasts.
    if (!use_.state.isvesksending)
        return;
    const int count = use_.state.vesksuccessfulcountPerSession;
    sendLocalNotification(count == 1 ? QStringLiteral("Sending positions")
                                     : QStringLiteral("Total positions sent %1").arg(count));
}

void Notifier::sendLocalNotificationOverLand()
{
    use_.notifications.post(alert(localNotificationId, "stopped", stoppedTitle,
                                  "Seems you are sailing over land - Tap to resume broadcasting"));
}

void Notifier::sendLocalNotificationCollisionAlert(const QString &body)
{
    use_.notifications.post(alert(localNotificationId_collision, "collision", "Collision Alert", body));
}

void Notifier::cancelNotification(int id)
{
    use_.notifications.cancel(id);
}

void Notifier::cancelAllNotifications()
{
    use_.notifications.cancelAll();
}

void Notifier::notifications_selectedHandler()
{
    if (use_.state.isvesksending) {
        use_.clock.after(repostDelay, this, [this] {
            if (use_.state.isvesksending)
                sendLocalNotification(lastLNstring_);
        });
    } else if (!use_.vessels.myVoyage.destination.isEmpty() && use_.vessels.selectedVessel()) {
        emit resumeRequested();
    }
}

void Notifier::notifications_actionHandler(const QString &action)
{
    if (action == stopAction && use_.state.isvesksending)
        emit stopRequested();
}

void Notifier::checkIdleDeviceHandlers()
{
    readDeviceStates();
    connect(&use_.modes, &DeviceModes::changed, this,
            [this] { use_.clock.after(deviceStateDelay, this, [this] { checkDeviceStates(); }); });
}

void Notifier::readDeviceStates()
{
    idleMode = use_.modes.isIdle();
    powerSaveMode = use_.modes.isPowerSave();
}

void Notifier::checkDeviceStates()
{
    readDeviceStates();
    if (!use_.state.isvesksending)
        return;
    if (idleMode)
        use_.notifications.post(
            alert(localNotificationId_idle, "idle", "Your device is idle", mayPreventBody));
    else if (powerSaveMode)
        use_.notifications.post(
            alert(localNotificationId_idle, "powersave", "Power Save mode is enabled", mayPreventBody));
    else
        cancelNotification(localNotificationId_idle);
}

} // namespace pelorin
