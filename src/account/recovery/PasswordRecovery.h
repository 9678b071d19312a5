#pragma once

#include "account/FormEntry.h"

namespace pelorin {

class AccountRequests;
class Analytics;
class FormErrors;
class LoginDialog;
class StatusIndicator;
class WebHost;

/// The dialog that asks the service to send a password-reset message. The service judges the address.
class PasswordRecovery : public QObject
{
public:
    struct Needs {
        FormEntry::Needs entries;
        WebHost &host;
        StatusIndicator &indicator;
        DialogView &dialogs;
        Analytics &analytics;
        AccountRequests &requests;
        FormErrors &errors;
        LoginDialog &loginDialog;
    };

    explicit PasswordRecovery(const Needs &needs);

    /// Opens the dialog with the address that was last typed into it.
    void startForgotPassword();

private:
    TapTable taps();
    void myforgotpassword();
    void completeForgotPasswordHandler(const QByteArray &body);
    void loaderIOErrorHandlerForgotPassword();
    void showError(const QString &text);

    Needs use_;
    FormEntry recoveryEmail_;
};

} // namespace pelorin
