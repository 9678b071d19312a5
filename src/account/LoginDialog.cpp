#include "account/LoginDialog.h"

#include "account/Captcha.h"
#include "account/FormErrors.h"
#include "account/WebSession.h"
#include "core/Configuration.h"
#include "core/StoredLogin.h"
#include "dialogs/DialogView.h"
#include "format/Texts.h"

namespace pelorin {
namespace {

constexpr Millis choiceDelay = 50ms;
constexpr Millis linkDelay = 20ms;

} // namespace

LoginDialog::LoginDialog(const Needs &needs)
    : use_(needs)
    , email_({needs.surface, needs.clock, needs.dialogs}, {.dialog = loginDialogId,
                                                           .name = "stLoginNameNew",
                                                           .box = "bEmail",
                                                           .anchor = "email_text",
                                                           .keyboard = Keyboard::Email})
    , password_({needs.surface, needs.clock, needs.dialogs},
                {.dialog = loginDialogId,
                 .name = "stLoginPasswordNew",
                 .box = "bPassword",
                 .anchor = "password_text",
                 .isMasked = [this] { return !isViewPassword_; }})
{
    use_.dialogs.define({
        .id = loginDialogId,
        .background = true,
        .nextOpensWithoutFade = true,
        .holdsFrameRate = true,
        .fields = {email_.placement(), password_.placement()},
        .setUp = [this] { showLoginNew(); },
        .rebuild = [this] { showLoginNew(); },
        .taps = taps(),
    });
    followEntries();
}

TapTable LoginDialog::taps()
{
    const auto toggles = [this](bool &choice) {
        return after(choiceDelay, [this, &choice] { toggle(choice); });
    };
    return {
        {"fasaUp.bClose", use_.dialogs.closeLater()},
        {"fasaUp.bRegister", after(tapDelay, [this] { emit registrationRequested(); })},
        {"fasaDown.bLogin", after(tapDelay, [this] { doLoginNew(); })},
        {"fasaDown.bLoginGoogle", atOnce([this] { emit googleTapped(); })},
        use_.errors.tapEntry(),
        {.control = "bPasswordShowHide", .steps = toggles(isViewPassword_), .flashes = false},
        email_.tapEntry(),
        password_.tapEntry(),
        {.control = "bRememberMe", .steps = toggles(use_.stored.isLogoutRemember), .flashes = false},
        {.control = "bForgotPassword",
         .steps = after(linkDelay, [this] { emit recoveryRequested(); }),
         .flashes = false},
    };
}

void LoginDialog::followEntries()
{
    connect(&email_, &FormEntry::entered, this, [this] {
        use_.stored.loginusername = email_.text();
        use_.clock.after(FormEntry::enterPause, this, [this] { password_.edit(); });
    });
    connect(&password_, &FormEntry::entered, this, [this] {
        use_.stored.loginpassword = password_.text();
        use_.clock.after(FormEntry::enterPause, this, [this] { doLoginNew(); });
    });
    connect(&password_, &FormEntry::focusedIn, this, &LoginDialog::dropPasswordOfOtherUser);
}

void LoginDialog::showLogin()
{
    email_.setText(use_.stored.loginusername);
    password_.setText(use_.stored.loginpassword);
    continueLogin();
}

void LoginDialog::continueLogin()
{
    email_.reset();
    password_.reset();
    isViewPassword_ = false;
    use_.dialogs.showMessage(loginDialogId);
}

void LoginDialog::showLoginNew()
{
    if (!use_.dialogs.isOpen(loginDialogId))
        return;
    use_.dialogs.view().set("social", use_.session.isSocialLoginSupported);
    email_.draw();
    password_.draw();
    use_.dialogs["bPasswordShowHide"].setOn(isViewPassword_);
    use_.dialogs["bRememberMe"].setOn(use_.stored.isLogoutRemember);
}

void LoginDialog::toggle(bool &choice)
{
    choice = !choice;
    showLoginNew();
}

void LoginDialog::dropPasswordOfOtherUser()
{
    QString &owner = use_.stored.lastloginusername;
    if (owner.isEmpty() || owner == email_.text())
        return;
    owner.clear();
    password_.setText({});
}

void LoginDialog::doLoginNew()
{
    // The action comes after a delay, in which the dialog may have gone.
    const bool isOpen = use_.dialogs.isOpen(loginDialogId);
    if (use_.configuration.useCaptchaLogin && use_.captcha.captchaToken.isEmpty()) {
        if (isOpen)
            use_.dialogs.setBusy(true);
        use_.captcha.openCaptcha([this] { resumeAfterCaptcha(); });
        return;
    }
    if (isOpen) {
        use_.errors.hide();
        if (!checkEntries())
            return;
        use_.dialogs.setBusy(true);
    }
    use_.session.loginAs(email_.text(), password_.text());
}

void LoginDialog::resumeAfterCaptcha()
{
    continueLogin();
    if (!use_.captcha.captchaToken.isEmpty())
        doLoginNew();
}

/// Leads the user to the first entry that will not do.
bool LoginDialog::checkEntries()
{
    if (!isValidEmail(email_.text())) {
        if (!email_.text().isEmpty())
            use_.errors.show("Please enter a valid email");
        email_.edit();
        return false;
    }
    if (password_.text().isEmpty()) {
        password_.edit();
        return false;
    }
    return true;
}

} // namespace pelorin
