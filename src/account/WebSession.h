#pragma once

#include "platform/Clock.h"

#include <QObject>

class QJsonValue;

namespace pelorin {

class AccountRequests;
class AccountServices;
class Analytics;
class Captcha;
class Configuration;
class DialogView;
class FormErrors;
class HttpClient;
class ScreenLayout;
class StatusIndicator;
class StoredLogin;
class Toast;
class WebHost;

inline constexpr char loginDialogId[] = "login";

/// What waits for a session.
enum class AfterLogin { Nothing, StartVesk, RegisterVesk };

/// The session with the service: opening it, checking it, repairing it and ending it.
///
/// The session itself is a cookie, which only the HTTP client sees. A repair is a logout followed by a
/// login with the credentials in memory.
class WebSession : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        WebHost &host;
        Configuration &configuration;
        StoredLogin &stored;
        ScreenLayout &layout;
        Toast &toast;
        StatusIndicator &indicator;
        DialogView &dialogs;
        Analytics &analytics;
        AccountRequests &requests;
        AccountServices &services;
        FormErrors &errors;
        Captcha &captcha;
    };

    /// What the last login told of the account. A logout empties only the plan.
    struct User {
        /// The name of the plan.
        QString loginaccount;
        QString loginfullname;
        QString loginuserid;
        /// "ask", "no" or "yes".
        QString loginautoalerts;
        bool isARlogin = false;
    };

    explicit WebSession(const Needs &needs);

    /// A session is believed to exist.
    bool islogin() const { return islogin_; }
    const User &user() const { return user_; }

    /// The start-up's step: signs a user who stays signed in back in, a moment later.
    void startSilentLogin();
    /// The user's own e-mail login. The credentials are kept; with an empty one nothing is sent.
    void loginAs(const QString &username, const QString &password);
    /// Takes the successful reply of any kind of login.
    void loginUser(const QJsonValue &reply);
    /// The user's Logout: logout(), after forgetting credentials that are not to be remembered.
    void doLogoutNew();
    /// Ends the session for good: no repair follows, not even one that was under way.
    void logout();

    /// Repairs the session half a second from now, or at once.
    void restartLogin();
    void refreshLogin();

    /// Checks the session as thoroughly as \a away in the background calls for.
    void checkAfterAbsence(Millis away);
    /// Each ends in startVeskDue() or registerVeskDue(), after a login if need be, unless the check
    /// fails on the network. The restoring one logs in without the dialog.
    void checkLoginVesk();
    void checkLoginVeskRestoreCruise();
    void checkLoginVeskRegister();

    /// Runs after the next successful login.
    AfterLogin todoafterlogin = AfterLogin::Nothing;
    /// The login under way was started by the app, not by the user.
    bool issilentlogin = false;
    /// The forms offer Google sign-in.
    bool isSocialLoginSupported = false;
    /// The address that the account page shows.
    QString visibleUserEmail;

signals:
    void startVeskDue();
    void registerVeskDue();
    /// Only the user can open the session that is needed.
    void loginDialogDue();
    /// The account signs in with Google, so the silent login or the repair is for that to do.
    void silentGoogleSignInDue();

    /// After every successful login, repairs included, once the options are saved.
    void loggedIn();
    /// The user is ending the session, so whatever relies on it has to stop. A repair sends none.
    void userLoggingOut();
    /// The settings drawer is to close at once.
    void drawerCloseDue();
    /// The settings pages are to be drawn again, and the options saved.
    void optionsChanged();

private:
    // WebSession.cpp
    void login();
    void loginWithStoredPassword();
    void signInWithGoogle();
    void completeLoginHandler(const QByteArray &body);
    void handleRefusal();
    void loaderIOErrorHandlerLogin();
    void readUser(const QJsonValue &reply);
    void closeLoginForms();
    void finishLogin();
    void sendLogout();
    void completeLogoutHandler();
    void loaderIOErrorHandlerLogout();
    void dropSession();
    void announce(const QString &text, std::chrono::seconds time);

    // WebSessionChecks.cpp
    void checkLogin();
    void justCheckLogin();
    void checkBefore(AfterLogin action);
    void sendCheck(Action valid, Action invalid);
    void countFailedCheck(std::optional<AfterLogin> waiting = {});
    void awaitLogin(AfterLogin action);
    void runAction(AfterLogin action);

    Needs use_;
    User user_;
    bool islogin_ = false;
    bool isforceloginafterlogout_ = false;
    /// Counts the times that todoafterlogin was set to wait, so that logins close together, which all
    /// take the same waiting action, run it once.
    int waitingActionNumber_ = 0;
    int lastRunWaitingAction_ = -1;
    /// From the user's logout to the next login, so that a late answer cannot start a repair.
    bool isEndedByUser_ = false;
    bool login_call_ = false;
    /// Failed checks in a row.
    int checklogincount_ = 0;
    /// Refusals of a silent login in a row.
    int checklogincount2_ = 0;
};

} // namespace pelorin
