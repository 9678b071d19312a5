#include "reporting/status/SendErrorWarning.h"

#include "core/Activity.h"
#include "core/OptionStore.h"
#include "dialogs/DialogView.h"
#include "platform/Alarms.h"
#include "reporting/engine/KeepAwake.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/engine/Reports.h"
#include "reporting/status/Notifier.h"
#include "reporting/status/StatusViews.h"
#include "ui/screen/Toast.h"

namespace pelorin {
namespace {

constexpr QLatin1String dialogId("couldNotSendVesk");
constexpr int alarmId = 10;
constexpr Millis alarmDelay = 1s;

} // namespace

SendErrorWarning::SendErrorWarning(const Needs &needs)
    : use_(needs)
{
    use_.store.keep("isDontShowErrorSendingWarning", isDontShowErrorSendingWarning_);
    connect(&use_.reports, &Reports::positionLost, this, &SendErrorWarning::warnWhenUnseen);
    connect(&use_.reports, &Reports::positionAnswered, this, &SendErrorWarning::withdraw);
    use_.dialogs.define({
        .id = dialogId,
        .background = true,
        .setUp = [this] { drawTick(); },
        .taps =
            {
                {"bClose", atOnce([this] { remindOfTheSetting(); }) + use_.dialogs.closeLater()},
                {.control = "bDontShow",
                 .steps = atOnce([this] { doDontShowErrorSendingWarning(!isDontShowErrorSendingWarning_); }),
                 .flashes = false},
            },
    });
}

void SendErrorWarning::initAlarm()
{
    connect(&use_.alarms, &Alarms::fired, this, &SendErrorWarning::alarmHandler);
}

void SendErrorWarning::cancelAlarms()
{
    use_.alarms.cancelAll();
}

void SendErrorWarning::warnWhenUnseen()
{
    if (!use_.state.isvesksending || isDontShowErrorSendingWarning_ || use_.activity.isactive)
        return;
    use_.keepAwake.isDisableAwakeOnStartUp = true;
    startAlarm();
}

void SendErrorWarning::startAlarm()
{
    use_.alarms.set({
        .id = alarmId,
        .due = use_.clock.now().addMSecs(alarmDelay.count()),
        .data = QStringLiteral(R"({"id":%1,"subid":1,"message":"Pelorin is sending your position"})")
                    .arg(alarmId),
        .allowedWhileIdle = true,
        .launchesApp = true,
    });
}

void SendErrorWarning::alarmHandler()
{
    if (use_.activity.isactive)
        return;
    wasVeskPosition_ = use_.dialogs.isOpen(StatusViews::dialogId);
    use_.dialogs.showMessage(dialogId);
    use_.notifier.cancelNotification(Notifier::localNotificationId);
}

void SendErrorWarning::withdraw()
{
    if (!use_.dialogs.isOpen(dialogId))
        return;
    if (std::exchange(wasVeskPosition_, false))
        use_.dialogs.showMessage(StatusViews::dialogId);
    else
        use_.dialogs.doHideMessageClip();
    use_.toast.showAndHideSimpleMessage("Broadcasting restored", 6s, ToastStyle::StateChange);
}

void SendErrorWarning::doDontShowErrorSendingWarning(bool dontShow)
{
    isDontShowErrorSendingWarning_ = dontShow;
    if (use_.dialogs.isOpen(dialogId))
        drawTick();
    emit choiceChanged();
}

void SendErrorWarning::drawTick()
{
    use_.dialogs["bDontShow"].setOn(isDontShowErrorSendingWarning_);
}

void SendErrorWarning::remindOfTheSetting()
{
    if (isDontShowErrorSendingWarning_)
        use_.toast.showAndHideSimpleMessage("You can set it back in Settings/Cruise Mode options");
}

} // namespace pelorin
