#include "app/SettingsAssembly.h"

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/EngineAssembly.h"
#include "app/FormsAssembly.h"
#include "app/ReportingAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/SignUpAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"
#include "settings/pages/IntervalsPage.h"

namespace pelorin {

SettingsAssembly::SettingsAssembly(const Needs &use)
    : drawer({use.platform.surface, use.platform.frames, use.core.store, use.core.measures,
              use.core.performance, use.ui.stage, use.ui.layout, use.ui.indicator, use.ui.drawerBackdrop,
              use.ui.router, use.ui.taps})
    , drags({use.platform.frames, use.core.measures, use.ui.router, drawer})
    , menu({use.ui.pages, use.dialogs.view, use.services.analytics, use.reporting.state, use.forms.vesselList,
            use.forms.voyageForm, use.reporting.voyagesList, drawer})
    , banner(use.platform.http, use.platform.surface, drawer)
    , accountPage({use.platform.clipboard, use.core.identity, use.ui.toast, use.ui.pages,
                   use.services.analytics, use.account.session, use.account.loginDialog, drawer})
    , performancePage({use.core.performance, use.core.measures, use.ui.layout, use.ui.toast, drawer})
{
    defineIntervalsPage(drawer, use.reporting.state);
    followScreen(use.ui, use.dialogs);
    followAccount(use.account);
    leadToForms(use.signUp);
    followReporting(use.sailing);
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

void SettingsAssembly::followAccount(AccountAssembly &account)
{
    QObject::connect(&account.session, &WebSession::optionsChanged, &drawer, [this] { drawer.putOptions(); });
    QObject::connect(&account.session, &WebSession::drawerCloseDue, &drawer, [this] { closeAtOnce(); });
}

void SettingsAssembly::leadToForms(SignUpAssembly &signUp)
{
    QObject::connect(&accountPage, &AccountPage::registrationRequested, &signUp.registration,
                     &Registration::startRegisterNew);
    QObject::connect(&accountPage, &AccountPage::deletionRequested, &signUp.deletion,
                     &AccountDeletion::doShowDeleteAccount);
}

void SettingsAssembly::followReporting(EngineAssembly &sailing)
{
    QObject::connect(&sailing.engine, &ReportingEngine::started, &drawer, [this] { closeAtOnce(); });
    QObject::connect(&sailing.sendError, &SendErrorWarning::choiceChanged, &drawer, [this] {
        if (drawer.isoptions())
            drawer.putOptions();
    });
}

void SettingsAssembly::closeAtOnce()
{
    drawer.doHideLeft(SettingsDrawer::Closing::Fast);
}

} // namespace pelorin
