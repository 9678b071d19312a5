#include "reporting/status/OverLandWarning.h"

#include "core/Activity.h"
#include "dialogs/DialogView.h"
#include "reporting/engine/OverWaterCheck.h"
#include "reporting/engine/ReportingEngine.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/records/MyVessels.h"
#include "reporting/status/Notifier.h"
#include "services/analytics/Analytics.h"

#include <array>

namespace pelorin {
namespace {

constexpr QLatin1String warningId("overLand");
constexpr QLatin1String stoppedId("overLand1");
constexpr std::chrono::seconds countdown = 60s;
constexpr Millis notificationDelay = 2s;
/// Reserved for trials ashore.
constexpr std::array exemptDestinations{QStringView(u"qzvo"), QStringView(u"qzvo1")};

} // namespace

OverLandWarning::OverLandWarning(const Needs &needs)
    : use_(needs)
    , overlandtimeoutid_(needs.clock)
    , overlandcountertimeoutid_(needs.clock)
{
    defineDialogs();
    connect(&use_.check, &OverWaterCheck::land, this, &OverLandWarning::eventOverLand);
    connect(&use_.check, &OverWaterCheck::water, this, &OverLandWarning::eventOverWater);
    connect(&use_.check, &OverWaterCheck::stopDemanded, this, &OverLandWarning::showDeactivateVesk);
    connect(&use_.state, &ReportingState::aboutToStart, this, [this] { isOverLand_ = false; });
    connect(&use_.notifier, &Notifier::resumeRequested, this, [this] {
        if (use_.dialogs.isOpen(stoppedId))
            use_.dialogs.doHideMessageClip();
    });
}

void OverLandWarning::defineDialogs()
{
    const TapSteps close = use_.dialogs.closeLater();
    const TapSteps stop = after(tapDelay, [this] { use_.engine.stopVesk(); });
    const TapSteps endCountdown = atOnce([this] { overlandtimeoutid_.stop(); });
    use_.dialogs.define({
        .id = warningId,
        .background = true,
        .holdsFrameRate = true,
        .taps = {{"bStopCruising", endCountdown + close + stop}, {"bContinueAnyway", endCountdown + close}},
    });
    use_.dialogs.define({
        .id = stoppedId,
        .background = true,
        .taps = {{"bClose", close},
                 {"bRestoreCruising", after(tapDelay, [this] { use_.engine.checkAndStartVesk(); })}},
    });
    use_.dialogs.define({.id = "overLand2",
                         .background = true,
                         .taps = {{"bClose", close}, {"bStopCruising", close + stop}}});
}

void OverLandWarning::eventOverLand()
{
    if (std::ranges::count(exemptDestinations, use_.vessels.myVoyage.destination) > 0)
        return;
    isOverLand_ = true;
    use_.analytics.sendVeskLandWaterAnalytics("land");
    showOverLandWarning();
}

void OverLandWarning::eventOverWater()
{
    overlandtimeoutid_.stop();
    if (use_.dialogs.isOpen(warningId))
        use_.dialogs.doHideMessageClip();
    isOverLand_ = false;
    use_.analytics.sendVeskLandWaterAnalytics("water");
}

void OverLandWarning::showOverLandWarning()
{
    if (use_.dialogs.isOpen(warningId) || !use_.state.isvesksending)
        return;
    use_.dialogs.showMessage(warningId);
    overlandtimeoutid_.start(countdown, [this] { showOverLandStoppedWarning(); });
    showOverLandWarningCounter(int(countdown.count()));
}

bool OverLandWarning::isCountingDown() const
{
    return use_.dialogs.isOpen(warningId) && use_.state.isvesksending;
}

void OverLandWarning::showOverLandWarningCounter(int overlandcounter)
{
    if (!isCountingDown())
        return;
    use_.dialogs["text_counter"].setText(overlandcounter > 1
                                             ? QStringLiteral("in %1 seconds").arg(overlandcounter)
                                             : QStringLiteral("in 1 second"));
    overlandcountertimeoutid_.start(
        1s, [this, overlandcounter] { showOverLandWarningCounter(overlandcounter - 1); });
}

void OverLandWarning::showOverLandStoppedWarning()
{
    if (!isCountingDown())
        return;
    use_.engine.stopVesk();
    use_.dialogs.showMessage(stoppedId);
    if (!use_.activity.isactive)
        use_.clock.after(notificationDelay, this, [this] { use_.notifier.sendLocalNotificationOverLand(); });
}

void OverLandWarning::showDeactivateVesk()
{
    use_.engine.stopVesk();
    use_.dialogs.showMessage(warningId);
}

} // namespace pelorin
