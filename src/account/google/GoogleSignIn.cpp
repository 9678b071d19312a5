/*
 * Runs a Google sign-in as a chain: set up the identity, sign out if the user is to choose an
 * account, sign in, then post the ID token and pass the reply to the session. The steps continue
 * in signal handlers and timers, so two flags carry the state between them: whether the attempt is
 * silent, and whether a sign-out is the first half of a restart. A silent attempt skips the
 * sign-out, and if Google reports a failure it starts over as an interactive one.
 */
#include "account/google/GoogleSignIn.h"

#include "account/AccountRequests.h"
#include "account/FormErrors.h"
#include "account/WebSession.h"
#include "core/Json.h"
#include "core/StoredLogin.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "services/analytics/Analytics.h"
#include "ui/screen/Toast.h"

namespace pelorin {
namespace {

constexpr char provider[] = "Google";
constexpr char couldNotSignIn[] = "Could not sign in with Google";
constexpr Millis handOverPause = 200ms;

} // namespace

GoogleSignIn::GoogleSignIn(const Needs &needs)
    : use_(needs)
    , urlLoaderAuthenticate_(needs.http)
{
    connect(&use_.google, &GoogleIdentity::signedIn, this, &GoogleSignIn::signInHandlerGoogleIdentity);
    connect(&use_.google, &GoogleIdentity::signedOut, this, &GoogleSignIn::signOutHandlerGoogleIdentity);
    connect(&use_.google, &GoogleIdentity::failed, this, &GoogleSignIn::errorHandlerGoogleIdentity);
}

bool GoogleSignIn::isSilent() const
{
    // Either flag is enough to hold back the failure toast and accountMissing. The session's flag
    // is shared with other code, while isTrySilently_ covers the attempts begun here.
    return isTrySilently_ || use_.session.issilentlogin;
}

void GoogleSignIn::startFromButton()
{
    use_.toast.showAndHideSimpleMessage("Signing in with Google...");
    use_.http.setCookiesByDefault(false);
    // An earlier silent login must not keep a failed set-up from the user.
    use_.session.issilentlogin = false;
    use_.clock.after(tapDelay, this, [this] { restartSignInGoogle(); });
}

bool GoogleSignIn::setupGoogleIdentity()
{
    // A restart comes through here twice, before the sign-out and again before the sign-in.
    const bool isReady = use_.google.setup();
    if (!isReady)
        toastFailure();
    return isReady;
}

void GoogleSignIn::signInGoogleSilently()
{
    isTrySilently_ = true;
    if (setupGoogleIdentity())
        use_.google.signInSilently();
}

/// Signs out first, or Google would not offer a choice of accounts.
void GoogleSignIn::restartSignInGoogle()
{
    isTrySilently_ = false;
    // Set before signOut(), so that the handler finds it even if the signal comes during the call.
    // A failed setup leaves it false, and the chain ends here.
    isRestartingSignIn_ = setupGoogleIdentity();
    if (isRestartingSignIn_)
        use_.google.signOut();
}

void GoogleSignIn::signOutHandlerGoogleIdentity()
{
    use_.stored.socialEmail.clear();
    use_.stored.socialProvider.clear();
    // The exchange clears the flag as it reads it, so a later sign-out that no restart asked for
    // only forgets the stored account.
    if (std::exchange(isRestartingSignIn_, false))
        signInGoogle();
}

void GoogleSignIn::signInGoogle()
{
    isTrySilently_ = use_.session.issilentlogin = false;
    if (setupGoogleIdentity())
        use_.google.signIn();
}

void GoogleSignIn::signInHandlerGoogleIdentity(const GoogleProfile &profile)
{
    use_.stored.socialEmail = profile.email;
    use_.stored.socialProvider = provider;
    use_.stored.trySocialLogin = true;
    use_.http.setCookiesByDefault(false);
    // The profile is captured by copy, because the signal's reference need not live until the
    // timer fires.
    use_.clock.after(handOverPause, this, [this, profile] { authenticateSocial(profile); });
}

void GoogleSignIn::errorHandlerGoogleIdentity()
{
    // Tests the attempt's own flag, not isSilent(). The restart clears that flag, so a second
    // failure takes one of the other branches instead of restarting again.
    if (isTrySilently_)
        restartSignInGoogle();
    else if (use_.dialogs.isBusy())
        use_.dialogs.setBusy(false);
    else
        use_.toast.showAndHideSimpleMessage("Did not sign in with Google", 4s, ToastStyle::Failure);
}

void GoogleSignIn::authenticateSocial(const GoogleProfile &profile)
{
    use_.dialogs.setBusy(true);
    use_.http.setCookiesByDefault(true);
    const FormFields form{
        {"token", profile.idToken}, {"email", profile.email}, {"provider", provider}, isMobileField};
    const bool isSent = urlLoaderAuthenticate_.load(
        use_.requests.post("/en/users/social_authenticate", form),
        {.complete = [this,
                      profile](const QByteArray &body) { completeSocialAuthenticateHandler(body, profile); },
         .failed = [this](int) { loaderIOErrorHandlerSocialAuthenticate(); }});
    if (!isSent)
        loaderIOErrorHandlerSocialAuthenticate();
}

void GoogleSignIn::completeSocialAuthenticateHandler(const QByteArray &body, const GoogleProfile &profile)
{
    use_.dialogs.setBusy(false);
    const std::optional<QJsonValue> reply = json::parse(body);
    if (!reply) {
        loaderIOErrorHandlerSocialAuthenticate();
        return;
    }
    const QString status = (*reply)["status"].toString();
    // Success may stand in either field: a reply with no status but with val "success" is accepted
    // too.
    if (status == "success" || (*reply)["val"].toString() == "success") {
        acceptSession(*reply);
    } else if (status == "error" && (*reply)["code"].toString() == "ERR1") {
        if (!isSilent())
            emit accountMissing(profile);
    } else if (status == "error") {
        use_.http.setCookiesByDefault(false);
        toastFailure();
    }
}

void GoogleSignIn::acceptSession(const QJsonValue &reply)
{
    use_.analytics.sendLoginProviderAnalytics(provider);
    // A reply without an address leaves the session's earlier visibleUserEmail in place.
    if (const QString email = reply["email"].toString(); !email.isEmpty())
        use_.session.visibleUserEmail = email;
    use_.session.loginUser(reply);
}

void GoogleSignIn::loaderIOErrorHandlerSocialAuthenticate()
{
    use_.host.loaderIOErrorHandlerSilent();
    couldNotSignInError();
}

void GoogleSignIn::couldNotSignInError()
{
    use_.dialogs.setBusy(false);
    // An open login dialog shows the error even in a silent attempt; only the toast is held back.
    if (use_.dialogs.isOpen(loginDialogId))
        use_.errors.show(couldNotSignIn);
    else
        toastFailure();
}

void GoogleSignIn::toastFailure()
{
    if (!isSilent())
        use_.toast.showAndHideSimpleMessage(couldNotSignIn, 6s, ToastStyle::Failure);
}

} // namespace pelorin
