#pragma once

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DiagnosticsAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/EngineAssembly.h"
#include "app/FilterAssembly.h"
#include "app/FormsAssembly.h"
#include "app/PagesAssembly.h"
#include "app/ReportingAssembly.h"
#include "app/SearchAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/SettingsAssembly.h"
#include "app/SignUpAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

/// The one application object: it owns every component, connects them, and runs the start-up and
/// lifecycle sequences.
///
/// Start-up has two halves. myInit() loads the options, measures the device and asks the service for its
/// configuration; everything else is wired once that has been answered.
class AppMain : public QObject
{
public:
    explicit AppMain(const Platform &platform);

    void myInit();
    /// Saves, stops what runs, and ends the app a moment later.
    void doExit();
    /// Asks the user whether to end the app.
    void doExitMessage() { dialogs.view.showMessage("exit"); }

    const Platform platform;
    CoreAssembly core{platform};
    UiAssembly ui{platform, core};
    DialogsAssembly dialogs{platform, core, ui};
    ServicesAssembly services{platform, core, ui, dialogs};
    AccountAssembly account{platform, core, ui, dialogs, services};
    SignUpAssembly signUp{platform, core, ui, dialogs, services, account};
    ReportingAssembly reporting{platform, core, dialogs, services};
    EngineAssembly sailing{platform, core, ui, dialogs, services, account, reporting};
    FormsAssembly forms{platform, core, ui, dialogs, services, account, reporting, sailing.engine};
    SearchAssembly search{platform, core, ui, dialogs, services, account, forms};
    SettingsAssembly settings{
        {platform, core, ui, dialogs, services, account, signUp, reporting, sailing, forms}};
    FilterAssembly filters{platform, core, ui, dialogs, services, account, search, settings};
    DiagnosticsAssembly diagnostics{platform, core, ui, dialogs, services, account, search, settings};
    PagesAssembly pages{core, ui, services, sailing, settings, filters, diagnostics};

private:
    // StartUp.cpp
    void initapp();
    void initappAfterPermissions();
    void prepareDevice();
    void attachHandlers();
    void startServices();
    void showMainScreen();

    // LifecycleHandlers.cpp
    void attachLifecycle();
    void onActivate();
    void onDeactivate();
    void onExit();
    void doRefreshTimer();
    /// The status bar is taken as last read, before it is read again.
    void readInsetsStatusBarFirst();

    Timer refreshTimer_{platform.clock};
};

} // namespace pelorin
