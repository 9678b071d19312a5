#pragma once

#include "account/FormEntry.h"
#include "account/registration/RegistrationChoices.h"

namespace pelorin {

class AccountRequests;
class Analytics;
class Captcha;
class Configuration;
class Identity;
class StatusIndicator;
class WebHost;
class WebPages;
class WebSession;

/// The form that creates an account for an e-mail address and a password, and its request.
class EmailForm : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        FormEntry::Needs entries;
        WebHost &host;
        const Identity &identity;
        const Configuration &configuration;
        const WebPages &pages;
        StatusIndicator &indicator;
        DialogView &dialogs;
        Analytics &analytics;
        AccountRequests &requests;
        FormErrors &errors;
        Captcha &captcha;
        const WebSession &session;
        RegistrationChoices &choices;
    };

    explicit EmailForm(const Needs &needs);

    /// Opens the form empty, but for the country of the device's locale.
    void startRegisterNewEmail();

signals:
    void backRequested();
    /// The account exists now. Nobody is signed in yet.
    void registered(const QString &email, const QString &password);

private:
    std::array<FormEntry *, 4> entries() { return {&email_, &password_, &firstName_, &lastName_}; }
    TapTable taps();
    void followEntries();
    void showRegisterNewEmail();
    RegistrationChoices::Checks checks() const;
    void doRegisterNew();
    void continueRegisterNew();
    void myregister();
    void completeRegisterHandler(const QByteArray &body, const QString &email, const QString &password);
    void loaderIOErrorHandlerRegister();
    void doRegisterFailed(const QString &message = {});

    Needs use_;
    FormEntry email_;
    FormEntry password_;
    FormEntry firstName_;
    FormEntry lastName_;
    bool isterms_ = false;
    bool isViewPassword_ = false;
};

} // namespace pelorin
