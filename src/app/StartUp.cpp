// The two halves of AppMain's start-up. The order of the calls is part of the app's behaviour.

#include "app/AppMain.h"

#include "platform/Http.h"
#include "platform/Surface.h"

namespace pelorin {
namespace {

constexpr Millis refreshPeriod = 61s;

} // namespace

void AppMain::myInit()
{
    core.measures.fixStatusBarColor(false);
    initapp();
}

void AppMain::initapp()
{
    core.store.loadOptions();
    core.store.checkInitOptions();
    ui.layout.start();
    ui.indicator.showLoadingClip(Loading::Loading);
    platform.http.setCookiesByDefault(false);
    core.measures.getDeviceInches();
    core.measures.calculateYearClass();
    core.identity.detectOS();
    readInsetsStatusBarFirst();
    core.configuration.checkVersion();
}

void AppMain::initappAfterPermissions()
{
    // The wiring works with all of the artwork, which the first frame may not have shown yet.
    platform.surface.completeArtwork();
    ui.governor.setFPSworking();
    prepareDevice();
    settings.drawer.fixOptionsAtInit();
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
    dialogs.datePicker.initDatePicker();
    core.measures.getDeviceAPILevel();
    ui.theme.applyAtStartUp();
    core.performance.initBattery();
}

/// From here on the app answers to touch, the lifecycle, keys and its two timers.
void AppMain::attachHandlers()
{
    ui.router.addMainHandlers();
    attachLifecycle();
    dialogs.keys.start();
    core.store.setSaveOptionsInterval();
    refreshTimer_.startRepeating(refreshPeriod, [this] { doRefreshTimer(); });
}

/// What goes on by itself: the silent login, the network check, keep-awake, the wizard, notifications.
void AppMain::startServices()
{
    account.session.startSilentLogin();
    services.connectivity.start();
    core.identity.getUniqueId();
    services.log.messageLog("uniqueId:" + core.identity.uniqueId);
    core.identity.getUniqueIdFromANE();
    services.log.messageLog("uniqueIdFromANE:" + core.identity.uniqueIdFromANE);
    sailing.keepAwake.apply();
    forms.wizard.offerAtStartUp();
    sailing.startDeviceServices();
}

/// The bar colours and the layout; the main screen's controls appear.
void AppMain::showMainScreen()
{
    ui.theme.fixBarColors();
    ui.layout.reloadMap();
    core.activity.hasInit = true;
    ui.layout.fixUpButtons();
}

} // namespace pelorin
