#pragma once

#include "settings/drawer/DrawerDrags.h"
#include "settings/drawer/SettingsDrawer.h"
#include "settings/pages/AccountPage.h"
#include "settings/pages/MainMenu.h"
#include "settings/pages/MenuBanner.h"
#include "settings/pages/PerformancePage.h"

namespace pelorin {

struct AccountAssembly;
struct CoreAssembly;
struct DialogsAssembly;
struct EngineAssembly;
struct FormsAssembly;
struct Platform;
struct ReportingAssembly;
struct ServicesAssembly;
struct SignUpAssembly;
struct UiAssembly;

/// The components of settings/, connected to the layers below.
struct SettingsAssembly {
    struct Needs {
        const Platform &platform;
        CoreAssembly &core;
        UiAssembly &ui;
        DialogsAssembly &dialogs;
        ServicesAssembly &services;
        AccountAssembly &account;
        SignUpAssembly &signUp;
        ReportingAssembly &reporting;
        EngineAssembly &sailing;
        FormsAssembly &forms;
    };

    explicit SettingsAssembly(const Needs &use);

    SettingsDrawer drawer;
    DrawerDrags drags;
    MainMenu menu;
    MenuBanner banner;
    AccountPage accountPage;
    PerformancePage performancePage;

private:
    void followScreen(UiAssembly &ui, DialogsAssembly &dialogs);
    void followAccount(AccountAssembly &account);
    void leadToForms(SignUpAssembly &signUp);
    void followReporting(EngineAssembly &sailing);
    void closeAtOnce();
};

} // namespace pelorin
