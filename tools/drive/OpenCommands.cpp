/*
 * Opens dialogs, settings pages, pickers and the day or night theme directly, without the taps
 * that would lead there. Each command reads a word, refuses it if it is unknown, and then calls
 * into the app's own objects. For dialogs, the table of openers takes precedence over the plain
 * way of showing them.
 */
#include "drive/Command.h"

namespace pelorin::drive {
namespace {

/// The dialogs that are filled by the operation that opens them. Every other one is simply shown.
const std::map<QString, void (*)(AppMain &)> openers{
    {"vesselDetails", [](AppMain &app) { app.forms.vesselForm.doVesselDetails(); }},
    {"veskSetup", [](AppMain &app) { app.forms.wizard.doVeskSetup(); }},
    {"exit", [](AppMain &app) { app.doExitMessage(); }},
    {"optionsDeparture", [](AppMain &app) { app.filters.pickers.showDepartureOptions(); }},
    {"optionsDestination", [](AppMain &app) { app.filters.pickers.showDestinationOptions(); }},
    {"selectMyCountryOptions", [](AppMain &app) { app.filters.pickers.doSelectMyCountryOptions(); }},
    {"registerNewEmail", [](AppMain &app) { app.signUp.emailForm.startRegisterNewEmail(); }},
    {"login", [](AppMain &app) { app.account.loginDialog.showLogin(); }},
    {"selectMyCountry", [](AppMain &app) { app.search.flags.doSelectMyCountry(); }},
    {"selectMyVessel", [](AppMain &app) { app.search.ownVessels.doSelectMyVessel(); }},
    {"deviceID", [](AppMain &app) { app.diagnostics.ids.showDeviceID(); }},
    {"installID", [](AppMain &app) { app.diagnostics.ids.showInstallID(); }},
    {"statsInfoList", [](AppMain &app) { app.diagnostics.statistics.doShowStatsList(); }},
    {"alternativeSlider",
     [](AppMain &app) {
         app.filters.sliderDialogs.doOpenAlternativeSlider("projected", "Projected Course",
                                                           "sliderPredicted");
     }},
    {"alternativeSlider2",
     [](AppMain &app) {
         app.filters.sliderDialogs.doOpenAlternativeSlider2("deadweight", "Deadweight", "sliderDeadweight");
     }},
};

void openDialog(Call &call)
{
    const QString id = call.arguments.word();
    AppMain &app = call.session.app;
    // Asked before the table, so an id in openers is refused as well when the view does not define
    // it.
    if (!app.dialogs.view.definedIds().contains(id))
        throw Refusal("no dialog has the id " + id);
    // "login" has an entry and runs showLogin(); an id without one goes to showMessage() as it is.
    if (const auto opener = openers.find(id); opener != openers.end())
        opener->second(app);
    else
        app.dialogs.view.showMessage(id);
}

void openPage(Call &call)
{
    const QString name = call.arguments.word();
    SettingsDrawer &drawer = call.session.app.settings.drawer;
    // Checked before the drawer is opened, so a refused name leaves it as it was.
    if (!drawer.definedNames().contains(name))
        throw Refusal("no page has the name " + name);
    drawer.doOptions("show");
    // The duration of 0ms, like AtOnce below, asks for no animation that a command would have to
    // wait for.
    drawer.panel().slideOpen(0ms);
    drawer.showPage(name, PageEntry::AtOnce);
}

void openPicker(Call &call)
{
    using Opener = void (*)(AppMain &);
    // The type is named because every lambda has a type of its own, from which no common T could
    // be deduced. The chosen function is called at once with the app.
    call.arguments.choice<Opener>({
        {"draught", [](AppMain &app) { app.forms.voyageForm.doDraughtScrollList(); }},
        {"vesselstype", [](AppMain &app) { app.forms.vesselForm.doVesselsTypeScrollList(); }},
    })(call.session.app);
}

void openTheme(Call &call)
{
    Theme &theme = call.session.app.ui.theme;
    // setTheme() takes no argument, so the choice must be in mapview before the call. An unknown
    // word throws before the assignment and leaves mapview unchanged.
    theme.mapview = call.arguments.choice<MapView>({{"day", MapView::Day}, {"night", MapView::Night}});
    theme.setTheme();
}

} // namespace

std::vector<Command> openCommands()
{
    return {
        {"open dialog", openDialog},
        {"open page", openPage},
        {"open picker", openPicker},
        {"open theme", openTheme},
    };
}

} // namespace pelorin::drive
