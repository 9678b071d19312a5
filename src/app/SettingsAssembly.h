#pragma once

#include "settings/drawer/DrawerDrags.h"
#include "settings/drawer/SettingsDrawer.h"
#include "settings/pages/MainMenu.h"
#include "settings/pages/PerformancePage.h"

namespace pelorin {

struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct ReportingAssembly;
struct UiAssembly;

/// The components of settings/, connected to the layers below.
struct SettingsAssembly {
    SettingsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs,
                     ReportingAssembly &reporting);

    SettingsDrawer drawer;
    DrawerDrags drags;
    MainMenu menu;
    PerformancePage performancePage;

private:
    void followScreen(UiAssembly &ui, DialogsAssembly &dialogs);
};

} // namespace pelorin
