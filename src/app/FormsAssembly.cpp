/*
 * Builds the forms for the vessel and the voyage, with the set-up wizard that leads through them,
 * and connects them to the dialog view, the session, the reporting engine and the main screen. The
 * forms share the vessels and the reporting state, so what one changes the others work with. Where
 * two components need each other, one takes the other in its constructor and is reached back by
 * signal.
 */
#include "app/FormsAssembly.h"

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/ReportingAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"
#include "reporting/engine/ReportingEngine.h"

namespace pelorin {

// Members are built in the order of their declaration, not of this list. That order has to keep
// editors and vesselList first, then the wizard, then the vessel and voyage forms that take it,
// and last those that take vesselForm.
FormsAssembly::FormsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                             DialogsAssembly &dialogs, ServicesAssembly &services, AccountAssembly &account,
                             ReportingAssembly &reporting, ReportingEngine &engine)
    : editors({platform.surface, platform.frames, dialogs.view, dialogs.lineEditor, ui.picker})
    , vesselList({platform.clock, dialogs.view, dialogs.searchList, reporting.vessels})
    , wizard({platform.clock, core.login, ui.picker, dialogs.view, services.connectivity, account.session,
              account.loginDialog, reporting.state, reporting.vessels, vesselList})
    , vesselForm({core.store, ui.picker, dialogs.view, dialogs.searchList, reporting.state, reporting.vessels,
                  editors, vesselList, wizard})
    , etaEditor({platform.surface, platform.frames, dialogs.view, reporting.vessels.myVoyage})
    , voyageForm({platform.clock, core.store, dialogs.view, reporting.state, reporting.vessels, editors,
                  etaEditor, wizard})
    , uniqueIdForm(dialogs.view, editors, vesselForm)
    , registration({platform.clock, platform.http, core.host, dialogs.view, account.session, reporting.state,
                    reporting.vessels, vesselForm})
    , accountVessel(
          {platform.http, core.store, core.host, core.login, reporting.state, reporting.vessels, vesselForm})
{
    linkDialogs(dialogs.view);
    followSession(account.session);
    linkReporting(reporting, engine);
    serveMainScreen(ui);
}

void FormsAssembly::linkDialogs(DialogView &view)
{
    // The view is built long before the wizard, so it gets a function to ask. Its answer is
    // whatever comeBack() returns.
    view.showsAnotherInstead = [this] { return wizard.comeBack(); };
    // vesselForm is built from vesselList, so the list can ask for the form only by signal.
    QObject::connect(&vesselList, &VesselList::editRequested, &vesselForm, &VesselForm::doEditVessel);
    QObject::connect(&wizard, &SetUpWizard::voyageFormRequested, &voyageForm, &VoyageForm::doVoyageDetails);
    QObject::connect(&accountVessel, &AccountVesselImport::imported, &wizard, &SetUpWizard::refresh);
    QObject::connect(&accountVessel, &AccountVesselImport::imported, &vesselList, &VesselList::refresh);
}

void FormsAssembly::followSession(WebSession &session)
{
    // A login leads to the check for the user's settings. If that ends in an import, the signal
    // imported refreshes the wizard, then the list, and last the buttons, since slots called
    // directly run in the order they were connected.
    QObject::connect(&session, &WebSession::loggedIn, &accountVessel,
                     &AccountVesselImport::checkServersForVeskUserSettings);
    QObject::connect(&session, &WebSession::registerVeskDue, &registration,
                     &BoatRegistration::sendRegisterVesselAfterCheck);
}

void FormsAssembly::linkReporting(ReportingAssembly &reporting, ReportingEngine &engine)
{
    QObject::connect(&wizard, &SetUpWizard::pastVoyagesRequested, &reporting.voyagesList,
                     &VoyagesList::showMyVoyages);
    // Form and engine call on each other: the form asks the engine to check and start, and the
    // engine can ask for the voyage form again. Signals let each do so without holding the other.
    QObject::connect(&voyageForm, &VoyageForm::startRequested, &engine, &ReportingEngine::checkAndStartVesk);
    QObject::connect(&engine, &ReportingEngine::voyageFormRequested, &voyageForm,
                     &VoyageForm::doVoyageDetails);
}

void FormsAssembly::serveMainScreen(UiAssembly &ui)
{
    MainScreen &screen = ui.mainScreen;
    // Asked at each call, so the main screen sees the set-up as it stands and needs no notice when
    // it is completed.
    screen.isSetUpIncomplete = [this] { return wizard.checkVeskWizard(); };
    QObject::connect(&screen, &MainScreen::setUpRequested, &wizard, &SetUpWizard::doVeskSetup);
    QObject::connect(&screen, &MainScreen::voyageFormRequested, &voyageForm, &VoyageForm::doVoyageDetails);
    QObject::connect(&accountVessel, &AccountVesselImport::imported, &ui.layout, &ScreenLayout::fixUpButtons);
}

} // namespace pelorin
