#include "core/StoredLogin.h"

#include "core/OptionStore.h"
#include "platform/CredentialStore.h"

namespace pelorin {
namespace {

/// Names the credential store's entry, and the option in which older versions kept the password.
constexpr char passwordKey[] = "loginpassword";

} // namespace

StoredLogin::StoredLogin(OptionStore &store, CredentialStore &credentials)
    : credentials_(credentials)
{
    const auto keepIfRemembered = [&](const QString &key, QString &field) {
        store.readOnly(key, field);
        store.onSave(key, [this, &field] { return isRemembered() ? field : QString(); });
    };
    keepIfRemembered("loginusername", loginusername);
    keepIfRemembered("lastloginaccount", lastloginaccount);
    store.keep("isLogoutRemember", isLogoutRemember, true);
    store.keep("istrylogin", istrylogin);
    store.keep("trySocialLogin", trySocialLogin);
    store.keep("socialProvider", socialProvider);
    store.keep("socialEmail", socialEmail);
    store.readOnly(passwordKey, loginpassword);
    store.onSave(passwordKey, [] { return QString(); });

    connect(&store, &OptionStore::loaded, this, &StoredLogin::readPassword);
    connect(&store, &OptionStore::aboutToSave, this, &StoredLogin::keepPassword);
    connect(&store, &OptionStore::cleared, this, [this] { credentials_.remove(passwordKey); });
}

void StoredLogin::forgetUnlessRemembered()
{
    if (isRemembered())
        return;
    loginusername.clear();
    loginpassword.clear();
}

void StoredLogin::whenPasswordRead(const QObject *owner, Action action)
{
    if (isPasswordRead_)
        action();
    else
        connect(this, &StoredLogin::passwordRead, owner, std::move(action), Qt::SingleShotConnection);
}

void StoredLogin::readPassword()
{
    lastloginusername = loginusername;
    lastloginpassword = loginpassword;
    const auto atLoad = std::pair(loginusername, loginpassword);
    credentials_.read(passwordKey, this, [this, atLoad](const std::optional<QString> &secret) {
        // A late answer must not replace what the user has entered meanwhile.
        if (secret && atLoad == std::pair(loginusername, loginpassword))
            loginpassword = lastloginpassword = *secret;
        keptPassword_ = secret.value_or(QString());
        isPasswordRead_ = true;
        emit passwordRead();
    });
}

/// An entry that could not be read is left alone until the user gives another password or opts out.
void StoredLogin::keepPassword()
{
    const auto wanted = isRemembered() ? std::optional(loginpassword) : std::nullopt;
    if (!isPasswordRead_ || wanted == keptPassword_)
        return;
    keptPassword_ = wanted;
    if (wanted && !wanted->isEmpty())
        credentials_.write(passwordKey, *wanted);
    else
        credentials_.remove(passwordKey);
}

} // namespace pelorin
