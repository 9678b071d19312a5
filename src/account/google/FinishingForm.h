/*
 * Declares a Qt form object that is started with a Google profile and keeps one loader and one
 * profile as members, so it has room for a single request and a single identity at a time. Going
 * back is left to whoever connects to its signal.
 */
#pragma once

#include "platform/GoogleIdentity.h"
#include "platform/Http.h"

namespace pelorin {

class AccountRequests;
class Analytics;
class DialogView;
class FormErrors;
class RegistrationChoices;
class StatusIndicator;
class StoredLogin;
class WebHost;
class WebSession;

/// The form that asks what Google does not tell, creates the account for that identity, and signs it in.
class FinishingForm : public QObject
{
    Q_OBJECT

public:
    // Holds references only, so copying the struct copies none of the objects behind it, and each
    // of them must outlive the form.
    struct Needs {
        HttpClient &http;
        WebHost &host;
        const StoredLogin &stored;
        StatusIndicator &indicator;
        DialogView &dialogs;
        Analytics &analytics;
        const AccountRequests &requests;
        FormErrors &errors;
        WebSession &session;
        RegistrationChoices &choices;
    };

    explicit FinishingForm(const Needs &needs);

    void startRegisterFinishing(const GoogleProfile &profile);

signals:
    void backRequested();

private:
    void showRegisterFinishing();
    void doRegisterFinishingNew();
    void myregisterSocial();
    void completeRegisterSocialHandler(const QByteArray &body);
    void loaderIOErrorHandlerRegisterSocial();
    void registerFailedError(const QString &message = {});

    Needs use_;
    HttpLoader urlLoaderRegisterSocial_;
    GoogleProfile profile_;
};

} // namespace pelorin
