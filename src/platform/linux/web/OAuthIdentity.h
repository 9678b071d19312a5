#pragma once

#include "platform/Clock.h"
#include "platform/GoogleIdentity.h"

#include <memory>

class QJsonObject;

namespace pelorin {

class Browser;
class CredentialStore;
class OAuthAttempt;
struct BuildSettings;

/// Google sign-in by OAuth 2 in the system browser. The refresh token, kept in the credential store,
/// serves the silent sign-in.
class OAuthIdentity final : public GoogleIdentity
{
public:
    struct Needs {
        const BuildSettings &settings;
        Clock &clock;
        Browser &browser;
        CredentialStore &credentials;
    };

    /// Nothing tells the app that the user has closed the browser's page, so an attempt ends after this.
    static constexpr Millis patience = 5min;

    explicit OAuthIdentity(const Needs &needs);
    ~OAuthIdentity() override;

    bool setup() override;
    void signIn() override;
    void signInSilently() override;
    void signOut() override;

private:
    bool beginAttempt();
    void endAttempt(const QJsonObject &tokens);
    void announce(const QJsonObject &tokens);

    Needs use_;
    std::unique_ptr<OAuthAttempt> attempt_;
    Timer outcome_;
};

} // namespace pelorin
