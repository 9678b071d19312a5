#pragma once

#include "ui/touch/TapEntry.h"

namespace pelorin {

class AccountDeletion;
class Clipboard;
class Identity;
class LoginDialog;
class Registration;
class SettingsDrawer;
class Toast;
class WebSession;

/// The page that shows who is signed in, and leads to all that can be done with the account.
class AccountPage
{
public:
    struct Needs {
        Clipboard &clipboard;
        const Identity &identity;
        Toast &toast;
        WebSession &session;
        LoginDialog &loginDialog;
        Registration &registration;
        AccountDeletion &deletion;
        SettingsDrawer &drawer;
    };

    explicit AccountPage(const Needs &needs);
    Q_DISABLE_COPY_MOVE(AccountPage)

private:
    TapTable taps();
    TapSteps logIn();
    TapSteps copyEmail();
    void putClipLogin(const View &page) const;

    Needs use_;
};

} // namespace pelorin
