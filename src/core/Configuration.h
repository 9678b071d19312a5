#pragma once

#include "platform/Http.h"

#include <QJsonValue>

namespace qx {
struct Globals;
}

namespace pelorin {

class Activity;
class Identity;
class WebHost;
struct BuildSettings;

/// Fetches the configuration from the service, retrying until there is an answer, and holds what it says.
class Configuration : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        const BuildSettings &settings;
        const Activity &activity;
        WebHost &host;
        Identity &identity;
        qx::Globals &global;
    };

    /// What a request says about the user.
    struct Caller {
        bool islogin = false;
        QString email;
        QString loginuserid;
        /// This is the first request since an interactive login.
        bool login_call = false;
    };

    explicit Configuration(Needs needs);

    /// Sends the request. In the background it waits for checkVersionIfDeferred().
    void checkVersion();
    void checkVersionIfDeferred();
    /// Sends the request, and retries it as if there had never been an answer.
    void checkVersionAfresh();
    /// Makes the next failure count as one to retry.
    void forgetAnswer() { ischeckversion_ = false; }

    const QString &countryCode() const;
    void setCountryCode(const QString &code);

    /// Asked once for each request that is sent, so it is the moment to clear `login_call`.
    std::function<Caller()> takeCaller = [] { return Caller(); };

    /// The key that signs the reports.
    QString veskchallenge;
    bool useCaptchaLogin = false;
    bool useCaptchaRegister = false;
    bool loginAutomaticallyWithoutCaptcha = true;
    QString captchaFileNameEncrypted;

signals:
    /// The request that start-up waits for, or a retry of it, is being sent.
    void startUpRequestSent();
    /// A body has arrived, readable or not.
    void replyArrived();
    /// The `mapproviders` member of a reply that is being applied; it may be missing.
    void mapProvidersArrived(const QJsonValue &mapproviders);
    /// The members of a reply have been applied. An empty reply has none.
    void applied();
    /// Comes once, after the first reply that counts as an answer.
    void firstAnswered();

private:
    FormFields query();
    void completeCheckVersionHandler(const QByteArray &body);
    void loaderIOErrorHandlerCheckVersion();
    void apply(const QJsonValue &reply);

    Needs use_;
    Timer retry_;
    bool isStartUpWaiting_ = true;
    bool ischeckversion_ = false;
    bool ischeckversionwhenactive_ = false;
    int checkversioncount_ = 0;
};

} // namespace pelorin
