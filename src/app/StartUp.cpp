// The two halves of AppMain's start-up. The order of the calls is part of the app's behaviour.

#include "app/AppMain.h"

#include "platform/Surface.h"

namespace pelorin {
namespace {

constexpr Millis refreshPeriod = 61s;

} // namespace

void AppMain::myInit()
{
    platform.surface.create("Stage", platform.surface.root());
    core.measures.fixStatusBarColor(false);
    initapp();
}

void AppMain::initapp()
{
    core.store.loadOptions();
    core.store.checkInitOptions();
    platform.http.setCookiesByDefault(false);
    core.measures.getDeviceInches();
    core.measures.calculateYearClass();
    core.identity.detectOS();
    readInsetsStatusBarFirst();
    core.configuration.checkVersion();
}

void AppMain::initappAfterPermissions()
{
    prepareDevice();
    attachHandlers();
    startServices();
    showMainScreen();
    core.store.saveOptions();
}

/// What the app needs to know of the device: fingerprint, insets, theme and battery.
void AppMain::prepareDevice()
{
    core.identity.getFpt();
    core.identity.getHeaders();
    core.measures.readInsets();
    core.measures.getDeviceAPILevel();
    core.performance.initBattery();
}

/// From here on the app answers to touch, the lifecycle, keys and its two timers.
void AppMain::attachHandlers()
{
    attachLifecycle();
    core.store.setSaveOptionsInterval();
    refreshTimer_.startRepeating(refreshPeriod, [this] { doRefreshTimer(); });
}

/// What goes on by itself: the silent login, the network check, keep-awake, the wizard, notifications.
void AppMain::startServices()
{
    core.login.forgetUnlessRemembered();
    core.identity.getUniqueId();
    core.identity.getUniqueIdFromANE();
}

/// The bar colours and the layout; the main screen's controls appear.
void AppMain::showMainScreen()
{
    core.measures.fixStatusBarColor(false);
    core.activity.hasInit = true;
}

} // namespace pelorin
