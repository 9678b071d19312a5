#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace pelorin {

class CredentialStore;
class OptionStore;

/// Who signs in and how, as kept between launches. The account layer sets the fields; every save of the
/// options keeps them. The password goes to the credential store alone, and only when it has changed.
class StoredLogin : public QObject
{
    Q_OBJECT

public:
    StoredLogin(OptionStore &store, CredentialStore &credentials);

    /// Whether the user name, the plan and the password outlast this run.
    bool isRemembered() const { return isLogoutRemember || istrylogin; }
    /// Blanks the user name and the password unless they are to be remembered.
    void forgetUnlessRemembered();
    /// Runs \a action once the credential store has answered, which may take as long as the user needs to
    /// unlock it; at once when it already has. A login with the stored password waits for this.
    void whenPasswordRead(const QObject *owner, Action action);

    QString loginusername;
    QString loginpassword;
    /// The user name to which the remembered password belongs.
    QString lastloginusername;
    QString lastloginpassword;
    /// The plan of the last successful login.
    QString lastloginaccount;
    /// "Remember me".
    bool isLogoutRemember = true;
    /// The user stays signed in.
    bool istrylogin = false;
    bool trySocialLogin = false;
    QString socialProvider = "Google";
    QString socialEmail;

signals:
    void passwordRead();

private:
    void readPassword();
    void keepPassword();

    CredentialStore &credentials_;
    bool isPasswordRead_ = false;
    /// What the credential store was last seen or told to hold; no value once it was told to remove it.
    std::optional<QString> keptPassword_;
};

} // namespace pelorin
