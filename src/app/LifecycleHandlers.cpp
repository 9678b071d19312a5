// What AppMain does when the app comes to the front, goes to the background and ends. The order of the
// calls is part of the app's behaviour.

#include "app/AppMain.h"

#include "platform/Lifecycle.h"

namespace pelorin {
namespace {

constexpr Millis exitDelay = 100ms;
constexpr Millis themeCheckDelay = 1s;

} // namespace

void AppMain::attachLifecycle()
{
    connect(&platform.lifecycle, &Lifecycle::exiting, this, &AppMain::onExit);
    connect(&platform.lifecycle, &Lifecycle::deactivated, this, &AppMain::onDeactivate);
    connect(&platform.lifecycle, &Lifecycle::activated, this, &AppMain::onActivate);
}

void AppMain::onActivate()
{
    core.activity.isactive = true;
    if (core.identity.uniqueIdFromANE.isEmpty())
        core.identity.getUniqueIdFromANE();
    platform.clock.after(themeCheckDelay, this, [this] { ui.theme.checkAndFixThemeifAuto(); });
    if (reporting.state.isvesksending)
        sailing.keepAwake.resume();
    services.usage.onActivate();
    ui.governor.setFPSworking();
    core.performance.checkBattery();
    core.store.saveOptions();
    sailing.resumeLocation();
    core.configuration.checkVersionIfDeferred();
    readInsetsStatusBarFirst();
    if (core.activity.deactivatedTime && !reporting.state.isvesksending)
        account.session.checkAfterAbsence(platform.clock.sinceLaunch() - *core.activity.deactivatedTime);
    core.store.setSaveOptionsInterval();
}

void AppMain::onDeactivate()
{
    services.usage.onDeactivate();
    core.store.saveOptions();
    core.activity.isactive = false;
    core.store.setSaveOptionsInterval();
    sailing.devicePosition.stopOpenGeo();
    ui.governor.setFPSbackground(reporting.state.isvesksending);
    core.activity.deactivatedTime = platform.clock.sinceLaunch();
}

void AppMain::onExit()
{
    core.store.saveOptionsEvenInBackground();
    if (core.activity.isactive)
        services.usage.sendAppUsageAnalytics();
    sailing.notifier.cancelAllNotifications();
}

void AppMain::doExit()
{
    disconnect(&platform.lifecycle, &Lifecycle::exiting, this, &AppMain::onExit);
    disconnect(&platform.lifecycle, &Lifecycle::deactivated, this, &AppMain::onDeactivate);
    core.store.saveOptionsEvenInBackground();
    sailing.feed.stopGeo();
    platform.clock.after(exitDelay, this, [this] { platform.lifecycle.quit(); });
}

void AppMain::doRefreshTimer()
{
    ui.theme.checkFixNightDay();
    core.performance.checkBattery();
}

void AppMain::readInsetsStatusBarFirst()
{
    core.measures.getStatusBarHeight();
    core.measures.getMaxStatusBarHeight();
    core.measures.getNavigationBarHeight();
}

} // namespace pelorin
