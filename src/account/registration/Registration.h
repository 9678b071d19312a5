#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class Captcha;
class DialogView;
class EmailForm;
class LoginDialog;
class RegistrationChoices;
class StoredLogin;
class WebSession;

/// The two ends of a registration: the choice of a way to register, and the step to the first login.
class Registration : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        StoredLogin &stored;
        DialogView &dialogs;
        Captcha &captcha;
        WebSession &session;
        LoginDialog &loginDialog;
        RegistrationChoices &choices;
        EmailForm &emailForm;
    };

    explicit Registration(const Needs &needs);

    /// Opens the e-mail form or, while Google sign-in is offered, the choice between the two.
    void startRegisterNew();

signals:
    /// Comes at the tap itself, while the button still flashes.
    void googleTapped();
    /// The settings drawer is to close at once.
    void drawerCloseDue();

private:
    void defineChooser();
    void defineOutcomes();
    void doRegisterSuccessful(const QString &email, const QString &password);

    Needs use_;
};

} // namespace pelorin
