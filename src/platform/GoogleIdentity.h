#pragma once

#include <QObject>

namespace pelorin {

struct GoogleProfile {
    QString email;
    QString givenName;
    QString familyName;
    /// Proves the identity to the service. A secret.
    QString idToken;
};

/// Google sign-in.
///
/// Each request ends in exactly one signal, never before the call has returned, unless a newer request
/// has taken its place.
class GoogleIdentity : public QObject
{
    Q_OBJECT

public:
    /// False when the build has no client id; every sign-in then fails.
    virtual bool setup() = 0;
    /// Lets the user choose an account, and remembers it.
    virtual void signIn() = 0;
    /// With the remembered account, showing nothing.
    virtual void signInSilently() = 0;
    /// Forgets the account. It cannot fail.
    virtual void signOut() = 0;

signals:
    void signedIn(const pelorin::GoogleProfile &profile);
    void signedOut();
    /// Also when the user cancels.
    void failed();
};

} // namespace pelorin
