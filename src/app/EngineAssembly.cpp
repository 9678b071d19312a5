/*
 * Builds the components that run while reporting, all around one ReportingState that belongs to
 * ReportingAssembly, and then connects them to each other, the screen, the services and the
 * session. Control converges on the engine: the notifier, the main screen, the permission flows
 * and the session start or stop it by signal. State flows the other way through small functions
 * that the lower layers call when they need a current value. The device services are not started
 * by the constructor but by a separate call.
 */
#include "app/EngineAssembly.h"

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/ReportingAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

// The order follows the dependencies: cruise and devicePosition before the feed, the feed and
// overWater before the schedule, keepAwake and notifier before the engine, and the engine before
// overLand. It has to match the header, since members are built in the order of their declaration.
EngineAssembly::EngineAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                               DialogsAssembly &dialogs, ServicesAssembly &services, AccountAssembly &account,
                               ReportingAssembly &reporting)
    : state(reporting.state)
    , cruise(platform.clock, core.store, core.activity)
    , devicePosition({platform.clock, platform.location, core.store, core.activity, core.positions,
                      services.permissions})
    , feed({platform.clock, platform.location, services.permissions, state, reporting.vessels, devicePosition,
            cruise})
    , overWater(platform.http, core.mapProviders, core.host)
    , reports({platform.clock, platform.http, core.store, core.host, core.configuration, services.analytics,
               account.session, state, reporting.vessels, reporting.voyages})
    , schedule({platform.clock, state, feed, overWater, reports})
    , keepAwake(platform.clock, platform.wakeLock, core.store, state)
    , notifier({platform.clock, platform.notifications, platform.modes, state, reporting.vessels})
    , engine({platform.clock, core.store, ui.layout, ui.theme, dialogs.view, services.permissions,
              account.session, state, reporting.vessels, reporting.voyages, feed, keepAwake, notifier})
    , status({core.units, ui.stage.veskInfoClip, dialogs.view, services.connectivity, state,
              reporting.vessels, feed})
    , sendError({platform.clock, platform.alarms, core.store, core.activity, ui.toast, dialogs.view, state,
                 reports, keepAwake, notifier})
    , overLand({platform.clock, core.activity, dialogs.view, services.analytics, state, reporting.vessels,
                overWater, notifier, engine})
{
    // Last of all, because the functions handed out below capture this object and read its
    // members, which have to exist by then.
    connectReports();
    connectScreen(ui);
    connectServices(services);
    connectSession(account.session);
}

void EngineAssembly::startDeviceServices()
{
    notifier.initLocalNotifications();
    notifier.checkIdleDeviceHandlers();
    sendError.initAlarm();
}

// The feed, the device position and the cruise clock are each resumed by their own call. The flag
// is set in the shared state, where the other reporting components can see it.
void EngineAssembly::resumeLocation()
{
    feed.resume();
    devicePosition.openGeo();
    cruise.resumeClock();
    state.isveskforcecheck = true;
}

void EngineAssembly::connectReports()
{
    QObject::connect(&feed, &LocationFeed::locationUnusable, &engine, &ReportingEngine::showNoGps);
    QObject::connect(&reports, &Reports::statusChanged, &status, &StatusViews::refresh);
    QObject::connect(&reports, &Reports::positionAccepted, &notifier, &Notifier::announceSuccess);
    // The engine is built from the notifier, so the notifier cannot hold the engine and sends it
    // requests by signal.
    QObject::connect(&notifier, &Notifier::resumeRequested, &engine, &ReportingEngine::startVeskSilent);
    QObject::connect(&notifier, &Notifier::stopRequested, &engine, &ReportingEngine::stopVesk);
}

void EngineAssembly::connectScreen(UiAssembly &ui)
{
    // One function serves both views, so the main screen and the indicator cannot disagree on
    // whether a report is running.
    ui.mainScreen.isReporting = ui.indicator.isReporting = [this] { return state.isvesksending; };
    ui.governor.holdWhile([this] { return feed.isAcquiring(); });
    // Without a position there is no passage at all, whether or not reporting is on. With one, the
    // passage also carries the sending state.
    ui.theme.passage = [this]() -> std::optional<Theme::Passage> {
        if (const auto position = feed.gpspos())
            return Theme::Passage{*position, state.isvesksending};
        return std::nullopt;
    };
    QObject::connect(&ui.mainScreen, &MainScreen::stopRequested, &engine, &ReportingEngine::stopVesk);
    QObject::connect(&ui.mainScreen, &MainScreen::statusRequested, &status, &StatusViews::doVeskPosition);
    QObject::connect(&ui.mainScreen, &MainScreen::infoStripShown, &status, &StatusViews::refresh);
}

void EngineAssembly::connectServices(ServicesAssembly &services)
{
    services.connectivity.isReporting = [this] { return state.isvesksending; };
    services.usage.reporting = [this] {
        return UsageAnalytics::Reporting{state.isvesksending, double(feed.currentFix().accuracy)};
    };
    // The map is built anew at each call, so it holds the settings of that moment. cruiseExtra and
    // veskawake go out as names, not as numbers.
    services.usage.addSettingsSource([this] {
        return QVariantMap{
            {"veskPositionInterval", state.veskPositionInterval},
            {"veskStaticInterval", state.veskStaticInterval},
            {"veskNotificationInterval", state.veskNotificationInterval},
            {"cruiseExtra", nameOf(cruise.cruiseExtra)},
            {"veskawake", nameOf(keepAwake.veskawake())},
        };
    });
    QObject::connect(&services.connectivity, &Connectivity::checked, &status, &StatusViews::refresh);
    QObject::connect(&services.permissions, &PermissionFlows::backgroundQuestionDue, &engine,
                     &ReportingEngine::askForLocationBackground);
    // Permission granted or not is settled in PermissionFlows; the engine is called only once that
    // component signals that the start is due.
    QObject::connect(&services.permissions, &PermissionFlows::startDue, &engine, &ReportingEngine::startVesk);
}

void EngineAssembly::connectSession(WebSession &session)
{
    QObject::connect(&session, &WebSession::startVeskDue, &engine, &ReportingEngine::startVeskAfterCheck);
    // A logout while nothing is being sent must not run the stop sequence, hence the test. Naming
    // the engine as context ends the connection with it.
    QObject::connect(&session, &WebSession::userLoggingOut, &engine, [this] {
        if (state.isvesksending)
            engine.stopVesk();
    });
}

} // namespace pelorin
