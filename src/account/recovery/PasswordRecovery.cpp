/*
 * Defines a form dialog and a success dialog once, at construction, and posts the typed address
 * when the user taps send or presses Enter. The reply either replaces the form with the success
 * dialog or puts an error into it. The request goes through the loader in AccountRequests that
 * e-mail registration uses as well, so the two are not independent of each other.
 */
#include "account/recovery/PasswordRecovery.h"

#include "account/AccountRequests.h"
#include "account/FormErrors.h"
#include "account/LoginDialog.h"
#include "core/Json.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "services/analytics/Analytics.h"
#include "ui/screen/StatusIndicator.h"

namespace pelorin {
namespace {

constexpr char form[] = "forgotPassword";
constexpr char success[] = "forgotPasswordSuccessful";
constexpr char invalidData[] = "Invalid data";
constexpr Millis sendDelay = 100ms;

} // namespace

PasswordRecovery::PasswordRecovery(const Needs &needs)
    : use_(needs)
    , recoveryEmail_(needs.entries, {form, "stRecoveryEmail", "bEmail", "email_text", Keyboard::Email})
{
    use_.dialogs.define({
        .id = form,
        .background = true,
        .nextOpensWithoutFade = true,
        .holdsFrameRate = true,
        .fields = {recoveryEmail_.placement()},
        .setUp = [this] { recoveryEmail_.draw(); },
        .taps = taps(),
    });
    use_.dialogs.define({.id = success, .background = true, .taps = {{"bOk", use_.dialogs.closeLater()}}});
    // Enter sends the same request as bSend, only after its own pause.
    connect(&recoveryEmail_, &FormEntry::entered, this, [this] {
        use_.entries.clock.after(FormEntry::enterPause, this, [this] { myforgotpassword(); });
    });
}

TapTable PasswordRecovery::taps()
{
    return {
        {"bClose", use_.dialogs.closeLater()},
        {"bBack", after(tapDelay, [this] { use_.loginDialog.showLogin(); })},
        recoveryEmail_.tapEntry(),
        {"bSend", after(sendDelay, [this] { myforgotpassword(); })},
        use_.errors.tapEntry(),
    };
}

void PasswordRecovery::startForgotPassword()
{
    use_.dialogs.showMessage(form);
}

void PasswordRecovery::myforgotpassword()
{
    // Sending is delayed, so the form may have closed since the tap. The request still goes out
    // then, but there is no form left to clear of errors or to set busy.
    if (use_.dialogs.isOpen(form)) {
        use_.errors.hide();
        use_.dialogs.setBusy(true);
    }
    AccountRequests &requests = use_.requests;
    const bool isSent = requests.urlLoaderLogin.load(
        requests.post("/en/users/request_password_reset?cache=" + requests.cacheBuster(),
                      {{"email", recoveryEmail_.text()}, isMobileField, {"store", build::store}}),
        {.complete = [this](const QByteArray &body) { completeForgotPasswordHandler(body); },
         .failed = [this](int) { loaderIOErrorHandlerForgotPassword(); }});
    if (!isSent)
        showError("Could not reset, try again");
}

void PasswordRecovery::completeForgotPasswordHandler(const QByteArray &body)
{
    use_.indicator.showLoadingClip(Loading::Off);
    const std::optional<QJsonValue> reply = json::parse(body);
    // A body that does not parse is handled like a failed request, with the same analytics event
    // and message.
    if (!reply)
        loaderIOErrorHandlerForgotPassword();
    else if ((*reply)["status"].toString() == "success")
        use_.dialogs.showMessage(success);
    else
        showError(invalidData);
}

void PasswordRecovery::loaderIOErrorHandlerForgotPassword()
{
    use_.host.loaderIOErrorHandlerSilent();
    use_.analytics.sendLoginAnalytics("reset password error");
    // A request that this one has cancelled may have left the indicator turning.
    use_.indicator.showLoadingClip(use_.dialogs.isOpen(form) ? Loading::Off : Loading::Error);
    // With the form closed this shows nothing, which is why the indicator was put into its error
    // state above instead of being turned off.
    showError(invalidData);
}

void PasswordRecovery::showError(const QString &text)
{
    // Answers can arrive after the user has left the form, and their errors must not appear over
    // another dialog.
    if (use_.dialogs.isOpen(form))
        use_.errors.show(text);
}

} // namespace pelorin
