/*
 * Builds the diagnostics components from the smallest to the console, which takes nearly all the
 * others. Two connections then place the console between the search, whose terms it receives, and
 * the settings drawer, which it informs of changed options.
 */
#include "app/DiagnosticsAssembly.h"

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/SearchAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/SettingsAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

// The handout comes first because the ID dialogs and the statistics both take it. The console
// comes last because it takes ids, statistics, readOuts and probe.
DiagnosticsAssembly::DiagnosticsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                                         DialogsAssembly &dialogs, ServicesAssembly &services,
                                         AccountAssembly &account, SearchAssembly &search,
                                         SettingsAssembly &settings)
    : handout(platform.clock, platform.clipboard, ui.toast)
    , ids(dialogs.view, core.identity, handout)
    , statistics({core.global, core.carried, core.configuration, core.measures, core.identity, core.login,
                  core.host, ui.layout, dialogs.view, services.connectivity, services.permissions,
                  services.usage, account.session, handout})
    , readOuts({platform.surface, platform.info, core.measures, core.identity, ui.layout, services.log})
    , probe(platform.clock, platform.http, core.host)
    , console({platform.settings, platform.surface, platform.lifecycle, core.global, core.store, core.host,
               core.measures, ui.layout, ui.theme, services.log, services.analytics, services.countries,
               account.session, ids, statistics, readOuts, probe})
{
    // The search channel only reports the term; it is not told that the console listens.
    QObject::connect(&search.channel, &SearchChannel::termEntered, &console, &DebugConsole::checkDebug);
    // putOptions is overloaded, so the bare member pointer would be ambiguous. This picks the
    // overload that takes the string sent with the signal.
    QObject::connect(&console, &DebugConsole::optionsChanged, &settings.drawer,
                     qOverload<const QString &>(&SettingsDrawer::putOptions));
}

} // namespace pelorin
