#pragma once

#include "platform/GoogleIdentity.h"
#include "platform/Http.h"

class QJsonValue;

namespace pelorin {

class AccountRequests;
class Analytics;
class DialogView;
class FormErrors;
class StoredLogin;
class Toast;
class WebHost;
class WebSession;

/// Obtains an ID token from Google, and trades it for a session with the service.
///
/// A sign-in that the app began by itself reports no failure in a toast. When Google needs the user for
/// it, it turns into an interactive one.
class GoogleSignIn : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        GoogleIdentity &google;
        WebHost &host;
        StoredLogin &stored;
        Toast &toast;
        DialogView &dialogs;
        Analytics &analytics;
        const AccountRequests &requests;
        FormErrors &errors;
        WebSession &session;
    };

    explicit GoogleSignIn(const Needs &needs);

    /// What a Google button does: announces the sign-in, and lets the user choose an account.
    void startFromButton();
    void signInGoogleSilently();

signals:
    /// The user has chosen an identity for which the service has no account.
    void accountMissing(const pelorin::GoogleProfile &profile);

private:
    bool isSilent() const;
    bool setupGoogleIdentity();
    void restartSignInGoogle();
    void signInGoogle();
    void signOutHandlerGoogleIdentity();
    void signInHandlerGoogleIdentity(const GoogleProfile &profile);
    void errorHandlerGoogleIdentity();
    void authenticateSocial(const GoogleProfile &profile);
    void completeSocialAuthenticateHandler(const QByteArray &body, const GoogleProfile &profile);
    void acceptSession(const QJsonValue &reply);
    /// The answer was lost, or could not be read.
    void loaderIOErrorHandlerSocialAuthenticate();
    void couldNotSignInError();
    void toastFailure();

    Needs use_;
    HttpLoader urlLoaderAuthenticate_;
    bool isTrySilently_ = false;
    bool isRestartingSignIn_ = false;
};

} // namespace pelorin
