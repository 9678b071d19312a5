#include "app/SettingsAssembly.h"

#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/ReportingAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"
#include "settings/pages/IntervalsPage.h"

namespace pelorin {

SettingsAssembly::SettingsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                                   DialogsAssembly &dialogs, ReportingAssembly &reporting)
    : drawer({platform.surface, platform.frames, core.store, core.measures, core.performance, ui.stage,
              ui.layout, ui.indicator, ui.drawerBackdrop, ui.router, ui.taps})
    , drags({platform.frames, core.measures, ui.router, drawer})
    , menu({drawer})
    , performancePage({core.performance, core.measures, ui.layout, ui.toast, drawer})
{
    defineIntervalsPage(drawer, reporting.state);
    followScreen(ui, dialogs);
}

void SettingsAssembly::followScreen(UiAssembly &ui, DialogsAssembly &dialogs)
{
    ui.mainScreen.isDrawerOpen = [this] { return drawer.isoptions(); };
    dialogs.keys.stepBackInDrawer = [this] {
        const bool isOpen = drawer.isoptions();
        if (isOpen)
            drawer.doOptionsBack();
        return isOpen;
    };
    QObject::connect(&ui.mainScreen, &MainScreen::drawerRequested, &drawer, [this] { drawer.doOptions(); });
    QObject::connect(&ui.picker, &OptionPicker::closed, &drawer, &SettingsDrawer::restartLeftScroll);
    QObject::connect(&ui.theme, &Theme::applied, &drawer, [this] { drawer.putOptions(); });
}

} // namespace pelorin
