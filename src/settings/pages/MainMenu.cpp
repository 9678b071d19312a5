/*
 * Registers the drawer's main page and two dialogs at construction, and from then on runs on
 * callbacks. A tapped row may ask the drawer for another page by name or, after tapDelay, call one
 * of the forms, the lists or the help directly. The page's look is worked out at each rendering
 * from the reporting state and the filter callback. The callbacks hold a pointer to this object,
 * so it has to outlive their use by the drawer and the dialogs.
 */
#include "settings/pages/MainMenu.h"

#include "dialogs/DialogView.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/forms/VesselList.h"
#include "reporting/forms/VoyageForm.h"
#include "reporting/voyages/VoyagesList.h"
#include "services/analytics/Analytics.h"
#include "settings/drawer/SettingsDrawer.h"
#include "ui/WebPages.h"

namespace pelorin {
namespace {

constexpr QLatin1String cannotChangeVessel{"cannotChangeVessel"};
constexpr QLatin1String positionOptions{"positionOptions"};

} // namespace

MainMenu::MainMenu(const Needs &needs)
    : use_(needs)
{
    use_.drawer.define({
        .name = mainPage,
        .title = "SETTINGS",
        .scopes = {"main", "cargo", "tankers", "passenger", "tugs", "fishing", "pleasure", "shiptype",
                   "capacity", "status", "smartFilters", "weather", "vessels", "density"},
        .render = [this](const View &page) { putClipMain(page); },
        .taps = rows(),
    });
    use_.dialogs.define(
        {.id = cannotChangeVessel, .background = true, .taps = {{"bOK", use_.dialogs.closeLater()}}});
    use_.dialogs.define({.id = positionOptions});
}

void MainMenu::doSettingsMyPositionNEW()
{
    use_.dialogs.showMessage(positionOptions);
}

/// The artwork decides which of the rows are shown.
TapTable MainMenu::rows()
{
    SettingsDrawer &drawer = use_.drawer;
    // bSettingsMyVessels has two entries, and the one with a condition stands first: while
    // isvesksending is set, it shows cannotChangeVessel where the vessel list would otherwise
    // open. putClipMain disables the row on the same flag, so the two tests have to stay in step.
    // An entry with a control and no steps has nothing to run.
    return {
        {"bSettingsLogin", drawer.showPageLater("clipLogin")},
        {.control = "bSettingsMyVessels",
         .steps = after(tapDelay, [this] { use_.dialogs.showMessage(cannotChangeVessel); }),
         .when = [this] { return use_.state.isvesksending; },
         .reach = TapReach::Visible},
        {.control = "bSettingsMyVessels",
         .steps = after(tapDelay, [this] { use_.vesselList.showMyVessels(); }),
         .reach = TapReach::Visible},
        {"bSettingsMyVoyage", after(tapDelay, [this] { use_.voyageForm.doVoyageDetails(); })},
        {"bSettingsReportingIntervals", drawer.showPageLater("clipReportingIntervals")},
        {"bSettingsPerformance", drawer.showPageLater("clipPerformance")},
        {"bSettingsHelp", after(tapDelay, [this] { doHelp(); })},
        {"bSettingsPastVoyages", after(tapDelay, [this] { use_.voyagesList.showMyVoyages(); })},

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
        // A spare button, which only flashes, and the banner, which does nothing.
        {"xxx"},
        {.control = "bannerContainer", .flashes = false},
    };
}

void MainMenu::putClipMain(const View &page) const
{
    page["bSettingsMyVessels"].setEnabled(!use_.state.isvesksending);
    // Calling an empty std::function throws, so it is tested first; until a filter callback is
    // assigned, the row is drawn as off.
    page["bSettingsVesselDisplay"].setOn(isFilterActive && isFilterActive());
}

void MainMenu::openHelp(const QString &path)
{
    // /mobilehelp and /pelorinhelp both pass through here, so they are counted under the same
    // name.
    use_.analytics.sendMenuAnalytics("help");
    use_.web.open(path);
}

} // namespace pelorin
