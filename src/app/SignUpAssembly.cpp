#include "app/SignUpAssembly.h"

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

SignUpAssembly::SignUpAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                               DialogsAssembly &dialogs, ServicesAssembly &services, AccountAssembly &account)
    : entries{platform.surface, platform.clock, dialogs.view}
    , choices(dialogs.view, account.errors)
    , pickers(dialogs.view, dialogs.searchList, choices)
    , emailForm({entries, core.host, core.identity, core.configuration, ui.pages, ui.indicator, dialogs.view,
                 services.analytics, account.requests, account.errors, account.captcha, account.session,
                 choices})
    , registration({core.login, dialogs.view, account.captcha, account.session, account.loginDialog, choices,
                    emailForm})
    , google({platform.clock, platform.http, platform.google, core.host, core.login, ui.toast, dialogs.view,
              services.analytics, account.requests, account.errors, account.session})
    , finishingForm({platform.http, core.host, core.login, ui.indicator, dialogs.view, services.analytics,
                     account.requests, account.errors, account.session, choices})
    , recovery({entries, core.host, ui.indicator, dialogs.view, services.analytics, account.requests,
                account.errors, account.loginDialog})
    , deletion({entries, platform.http, core.host, core.login, ui.toast, ui.indicator, dialogs.view,
                account.requests, account.session})
{
    connectRoads(account.session, account.loginDialog);
}

void SignUpAssembly::connectRoads(WebSession &session, LoginDialog &login)
{
    QObject::connect(&login, &LoginDialog::registrationRequested, &registration,
                     &Registration::startRegisterNew);
    QObject::connect(&login, &LoginDialog::recoveryRequested, &recovery,
                     &PasswordRecovery::startForgotPassword);
    QObject::connect(&login, &LoginDialog::googleTapped, &google, &GoogleSignIn::startFromButton);
    QObject::connect(&registration, &Registration::googleTapped, &google, &GoogleSignIn::startFromButton);
    QObject::connect(&registration, &Registration::drawerCloseDue, &session, &WebSession::drawerCloseDue);
    QObject::connect(&session, &WebSession::silentGoogleSignInDue, &google,
                     &GoogleSignIn::signInGoogleSilently);
    QObject::connect(&google, &GoogleSignIn::accountMissing, &finishingForm,
                     &FinishingForm::startRegisterFinishing);
    QObject::connect(&finishingForm, &FinishingForm::backRequested, &registration,
                     &Registration::startRegisterNew);
}

} // namespace pelorin
