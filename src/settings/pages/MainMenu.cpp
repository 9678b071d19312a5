#include "settings/pages/MainMenu.h"

#include "settings/drawer/SettingsDrawer.h"

namespace pelorin {

MainMenu::MainMenu(const Needs &needs)
    : use_(needs)
{
    use_.drawer.define({
        .name = mainPage,
        .title = "SETTINGS",
        .isMadeAtStartUp = true,
        .scopes = {"main", "cargo", "tankers", "passenger", "tugs", "fishing", "pleasure", "shiptype",
                   "capacity", "status", "smartFilters", "weather", "vessels", "density"},
        .render = [this](const View &page) { putClipMain(page); },
        .taps = rows(),
    });
}

/// The artwork decides which of the rows are shown.
TapTable MainMenu::rows()
{
    SettingsDrawer &drawer = use_.drawer;
    return {
        {"bSettingsReportingIntervals", drawer.showPageLater("clipReportingIntervals")},
        {"bSettingsPerformance", drawer.showPageLater("clipPerformance")},

        {"bSettingsMapDisplay", drawer.showPageLater("clipMapDisplayVesk")},
        {"bSettingsLayersOptions", drawer.showPageLater("clipLayersVesk")},
        {"bSettingsPortsOptions", drawer.showPageLater("clipPortsOptions")},
        {"bSettingsMyPosition", drawer.showPageLater("clipMyPosition")},
        {"bSettingsCruiseModeVesk", drawer.showPageLater("clipCruiseModeVesk")},
        {"bSettingsTime", drawer.showPageLater("clipTime")},
        {"bSettingsAlerts", drawer.showPageLater("clipAlerts")},
        {"bSettingsVesselDisplay"},
        {"bSettingsNotificationsOptions"},
        {"bSettingsCruiseMode"},
        {"bSettingsWind"},
        {"bSettingsDensity"},
        {"bSettingsMyFleets"},
    };
}

void MainMenu::putClipMain(const View &page) const
{
    page["bSettingsVesselDisplay"].setOn(isFilterActive && isFilterActive());
}

} // namespace pelorin
