/*
 * Starts a registration in the chooser or the e-mail form, and ends it with the success dialog and
 * the new credentials in the stored login. The constructor defines the dialogs and connects the
 * e-mail form, so later calls only open them. The two failure dialogs lead back to the last form
 * through RegistrationChoices.
 */
#include "account/registration/Registration.h"

#include "account/Captcha.h"
#include "account/LoginDialog.h"
#include "account/WebSession.h"
#include "account/registration/EmailForm.h"
#include "core/StoredLogin.h"
#include "dialogs/DialogView.h"

namespace pelorin {
namespace {

constexpr char chooser[] = "registerNew";
constexpr char success[] = "registerSuccessful";
constexpr Millis loginTabDelay = 100ms;

} // namespace

Registration::Registration(const Needs &needs)
    : use_(needs)
{
    defineChooser();
    defineOutcomes();
    // Back takes the same way as a fresh start, so it drops the captcha token as well.
    connect(&use_.emailForm, &EmailForm::backRequested, this, &Registration::startRegisterNew);
    connect(&use_.emailForm, &EmailForm::registered, this, &Registration::doRegisterSuccessful);
}

void Registration::defineChooser()
{
    TapTable taps{
        {"fasaUp.bClose", use_.dialogs.closeLater()},
        {"fasaUp.bLogin", after(loginTabDelay, [this] { use_.loginDialog.showLogin(); })},
        {"bRegisterEmail", after(tapDelay, [this] { use_.emailForm.startRegisterNewEmail(); })},
        {"bLoginGoogle", atOnce([this] { emit googleTapped(); })},
    };
    use_.dialogs.define(
        {.id = chooser, .background = true, .nextOpensWithoutFade = true, .taps = std::move(taps)});
}

void Registration::defineOutcomes()
{
    const TapSteps close = use_.dialogs.closeLater();
    const TapSteps closeDrawer = after(tapDelay, [this] { emit drawerCloseDue(); });
    // The order is: at the tap, cancel whatever was to follow a login, then ask for the drawer to
    // close, then show the login dialog.
    const TapSteps logIn = atOnce([this] { use_.session.todoafterlogin = AfterLogin::Nothing; }) + closeDrawer
                           + after(tapDelay, [this] { use_.loginDialog.showLogin(); });
    use_.dialogs.define({.id = success,
                         .background = true,
                         .taps = {{"bClose", close}, {"bLogin", logIn}, {"bLater", close + closeDrawer}}});

    const TapSteps tryAgain = after(tapDelay, [this] { use_.choices.backToRegisterNew(); });
    // The two failure dialogs differ only in their id. They share one artwork and the same taps.
    for (const QString &id : QStringList{"registerFailed", "registerFailedSocial"}) {
        use_.dialogs.define({.id = id,
                             .artwork = "registerFailed",
                             .background = true,
                             .taps = {{"bClose", close}, {"bTryAgain", tryAgain}}});
    }
}

void Registration::startRegisterNew()
{
    // The e-mail form opens a captcha only while the token is empty, and does not clear it on
    // success. Without this line, a second registration would send the token of the first.
    use_.captcha.captchaToken.clear();
    if (use_.session.isSocialLoginSupported)
        use_.dialogs.showMessage(chooser);
    else
        use_.emailForm.startRegisterNewEmail();
}

void Registration::doRegisterSuccessful(const QString &email, const QString &password)
{
    use_.dialogs.showMessage(success);
    use_.stored.loginusername = email;
    use_.stored.loginpassword = password;
}

} // namespace pelorin
