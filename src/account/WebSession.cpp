// WebSession's login and logout.

#include "account/WebSession.h"

#include "account/AccountRequests.h"
#include "account/AccountServices.h"
#include "account/Captcha.h"
#include "account/FormErrors.h"
#include "core/Configuration.h"
#include "core/Json.h"
#include "core/StoredLogin.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "services/analytics/Analytics.h"
#include "ui/screen/ScreenLayout.h"
#include "ui/screen/StatusIndicator.h"
#include "ui/screen/Toast.h"

namespace pelorin {
namespace {

constexpr Millis silentLoginDelay = 1s;
constexpr Millis silentRetryPause = 500ms;
constexpr int silentRetries = 3;
constexpr Millis waitingActionDelay = 1200ms;
constexpr Millis toastDelay = 200ms;
constexpr char loginIncorrect[] = "Login incorrect";

QString autoAlertsOf(const QJsonValue &setting)
{
    if (setting.isUndefined() || setting.isNull())
        return "ask";
    return json::text(setting) == "0" ? QStringLiteral("no") : QStringLiteral("yes");
}

} // namespace

WebSession::WebSession(const Needs &needs)
    : use_(needs)
{
    use_.configuration.takeCaller = [this] {
        return Configuration::Caller{islogin_, use_.stored.loginusername, user_.loginuserid,
                                     std::exchange(login_call_, false)};
    };
    connect(&use_.services, &AccountServices::userUnknown, this, &WebSession::refreshLogin);
    connect(&use_.services, &AccountServices::optionsChanged, this, &WebSession::optionsChanged);
}

void WebSession::startSilentLogin()
{
    StoredLogin &stored = use_.stored;
    stored.forgetUnlessRemembered();
    const bool mayUseEmail =
        !stored.loginusername.isEmpty() && use_.configuration.loginAutomaticallyWithoutCaptcha;
    if (!stored.istrylogin || !(stored.trySocialLogin || mayUseEmail))
        return;
    issilentlogin = true;
    const auto signIn =
        stored.trySocialLogin ? &WebSession::signInWithGoogle : &WebSession::loginWithStoredPassword;
    use_.clock.after(silentLoginDelay, this, std::bind_front(signIn, this));
}

void WebSession::loginWithStoredPassword()
{
    use_.stored.whenPasswordRead(this, [this] {
        // Unlocking the keyring can take long enough for the user to sign in by hand.
        if (!islogin_ && !isEndedByUser_)
            login();
    });
}

void WebSession::signInWithGoogle()
{
    if (use_.stored.socialProvider == "Google")
        emit silentGoogleSignInDue();
}

void WebSession::loginAs(const QString &username, const QString &password)
{
    use_.stored.loginusername = username;
    use_.stored.loginpassword = password;
    use_.stored.trySocialLogin = false;
    issilentlogin = false;
    emit optionsChanged();
    if (username.isEmpty() || password.isEmpty())
        return;
    login_call_ = true;
    login();
}

void WebSession::login()
{
    if (use_.stored.trySocialLogin)
        return;
    isforceloginafterlogout_ = false;
    use_.http.setCookiesByDefault(true);
    if (!use_.dialogs.isOpen(loginDialogId))
        use_.indicator.showLoadingClip(Loading::Loading);

    AccountRequests &requests = use_.requests;
    const FormFields form{
        {"email", use_.stored.loginusername},
        {"password", use_.stored.loginpassword},
        {"cache", requests.cacheBuster(100'000)},
        {"g_recaptcha_response", use_.captcha.captchaToken},
        isMobileField,
    };
    const bool isSent = requests.urlLoaderLogin.load(
        requests.post("/en/users/ajax_login/cache:" + requests.cacheBuster(), form),
        {.complete = [this](const QByteArray &body) { completeLoginHandler(body); },
         .failed = [this](int) { loaderIOErrorHandlerLogin(); }});
    if (!isSent)
        loaderIOErrorHandlerLogin();
}

void WebSession::completeLoginHandler(const QByteArray &body)
{
    use_.indicator.showLoadingClip(Loading::Off);
    if (use_.dialogs.isOpen(loginDialogId))
        use_.dialogs.setBusy(false);

    const std::optional<QJsonValue> reply = json::parse(body);
    if (!reply) {
        loaderIOErrorHandlerLogin();
    } else if ((*reply)["val"].toString() == "success") {
        visibleUserEmail = use_.stored.loginusername;
        use_.analytics.sendLoginProviderAnalytics("email");
        loginUser(*reply);
    } else {
        handleRefusal();
    }
}

void WebSession::handleRefusal()
{
    use_.analytics.sendLoginAnalytics("login failed");
    dropSession();
    if (issilentlogin) {
        if (++checklogincount2_ <= silentRetries)
            use_.clock.after(silentRetryPause, this, [this] { login(); });
    } else if (use_.dialogs.isOpen(loginDialogId)) {
        use_.captcha.captchaToken.clear();
        use_.errors.show(loginIncorrect);
    }
}

void WebSession::loaderIOErrorHandlerLogin()
{
    use_.host.loaderIOErrorHandlerSilent();
    use_.analytics.sendLoginAnalytics("login error");
    use_.captcha.captchaToken.clear();
    const bool isDialogOpen = use_.dialogs.isOpen(loginDialogId);
    use_.indicator.showLoadingClip(isDialogOpen ? Loading::Off : Loading::Error);
    if (isDialogOpen)
        use_.errors.show(loginIncorrect);
}

void WebSession::loginUser(const QJsonValue &reply)
{
    use_.analytics.sendLoginAnalytics("login");
    checklogincount2_ = 0;
    isEndedByUser_ = false;
    use_.stored.istrylogin = islogin_ = true;
    readUser(reply);
    use_.analytics.live.setUserPropertiesFirebase(islogin_);
    use_.analytics.sendLoginDataAnalytics();
    closeLoginForms();
    emit optionsChanged();
    emit drawerCloseDue();
    emit loggedIn();

    use_.clock.after(waitingActionDelay, this,
                     [this, action = todoafterlogin, number = waitingActionNumber_] {
                         todoafterlogin = AfterLogin::Nothing;
                         if (std::exchange(lastRunWaitingAction_, number) != number)
                             runAction(action);
                     });
    if (use_.stored.trySocialLogin)
        finishLogin();
    else
        checkLogin();
    use_.layout.fixUpButtons();
}

void WebSession::readUser(const QJsonValue &reply)
{
    user_ = {
        .loginaccount = json::text(reply["plan_name"]),
        .loginfullname = json::text(reply["user"]),
        .loginuserid = json::text(reply["userid"]),
        .loginautoalerts = autoAlertsOf(reply["settings"]["ALERTS_AUTOADD"]),
        .isARlogin = user_.isARlogin || reply["ar"].toString() == "yes",
    };
    use_.stored.lastloginusername = use_.stored.loginusername;
    use_.stored.lastloginaccount = user_.loginaccount;
}

void WebSession::closeLoginForms()
{
    if (QStringList{loginDialogId, "registerNew", "registerNewFinishing"}.contains(use_.dialogs.pos()))
        use_.dialogs.doHideMessageClip();
    use_.dialogs.setBusy(false);
}

void WebSession::finishLogin()
{
    checklogincount_ = 0;
    use_.services.checkServicesAfresh();
    if (!issilentlogin)
        announce("Welcome " + user_.loginfullname, 3s);
}

void WebSession::doLogoutNew()
{
    if (!use_.stored.isLogoutRemember) {
        use_.stored.loginusername.clear();
        use_.stored.loginpassword.clear();
    }
    logout();
}

void WebSession::logout()
{
    isforceloginafterlogout_ = false;
    isEndedByUser_ = true;
    emit userLoggingOut();
    sendLogout();
}

void WebSession::sendLogout()
{
    use_.http.setCookiesByDefault(true);
    use_.indicator.showLoadingClip(Loading::Loading);
    checklogincount2_ = 0;
    login_call_ = false;
    AccountRequests &requests = use_.requests;
    requests.urlLoaderLogin.load(requests.get("/en/users/logout/cache:" + requests.cacheBuster()),
                                 {.complete = [this](const QByteArray &) { completeLogoutHandler(); },
                                  .failed = [this](int) { loaderIOErrorHandlerLogout(); }});
}

void WebSession::completeLogoutHandler()
{
    const bool isRepair = std::exchange(isforceloginafterlogout_, false);
    use_.indicator.showLoadingClip(Loading::Off);
    emit drawerCloseDue();
    use_.analytics.sendLoginAnalytics("logout");
    dropSession();
    use_.stored.istrylogin = false;
    emit optionsChanged();
    use_.layout.fixUpButtons();

    if (!isRepair) {
        use_.configuration.forgetAnswer();
        announce("You are now logged out", 3s);
        use_.analytics.live.setUserPropertiesFirebase(islogin_);
    } else if (use_.stored.trySocialLogin) {
        signInWithGoogle();
    } else {
        login();
    }
}

void WebSession::loaderIOErrorHandlerLogout()
{
    isEndedByUser_ = false;
    use_.host.loaderIOErrorHandlerSilent();
    use_.analytics.sendLoginAnalytics("logout error");
    use_.indicator.showLoadingClip(Loading::Error);
    announce("Logout unsuccessful", 2s);
}

void WebSession::dropSession()
{
    islogin_ = false;
    user_.loginaccount.clear();
    use_.services.clearServices();
    use_.http.setCookiesByDefault(false);
}

void WebSession::announce(const QString &text, std::chrono::seconds time)
{
    use_.clock.after(toastDelay, this, [this, text, time] {
        use_.toast.showAndHideSimpleMessage(text, time, ToastStyle::Account);
    });
}

} // namespace pelorin
