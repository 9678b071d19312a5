#pragma once

#include "account/FormEntry.h"

namespace pelorin {

class Captcha;
class Configuration;
class FormErrors;
class StoredLogin;
class WebSession;

/// The dialog in which the user signs in with an e-mail address and a password.
class LoginDialog : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Surface &surface;
        Clock &clock;
        const Configuration &configuration;
        StoredLogin &stored;
        DialogView &dialogs;
        FormErrors &errors;
        Captcha &captcha;
        WebSession &session;
    };

    explicit LoginDialog(const Needs &needs);

    /// Opens the dialog with the stored credentials filled in.
    void showLogin();

signals:
    void registrationRequested();
    void recoveryRequested();
    /// Comes at the tap itself, while the button still flashes.
    void googleTapped();

private:
    TapTable taps();
    void followEntries();
    void continueLogin();
    void showLoginNew();
    void toggle(bool &choice);
    void dropPasswordOfOtherUser();
    void doLoginNew();
    void resumeAfterCaptcha();
    bool checkEntries();

    Needs use_;
    FormEntry email_;
    FormEntry password_;
    bool isViewPassword_ = false;
};

} // namespace pelorin
