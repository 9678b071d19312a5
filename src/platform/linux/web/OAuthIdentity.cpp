/*
 * Obtains a Google profile through one OAuthAttempt at a time and reports the outcome as signedIn,
 * failed or signedOut. Interactive and silent sign-in both pass through beginAttempt; the
 * attempt's ended signal then leads through endAttempt to announce, which reads the profile from
 * the ID token. The single timer outcome_ serves both the time limit of an attempt and the
 * delivery of its result.
 */
#include "platform/linux/web/OAuthIdentity.h"

#include "platform/BuildSettings.h"
#include "platform/CredentialStore.h"
#include "platform/linux/web/OAuthAttempt.h"

#include <QJsonDocument>

namespace pelorin {
namespace {

constexpr char refreshTokenEntry[] = "googleRefreshToken";

/// The token came straight from the provider; checking its signature is the service's task.
GoogleProfile profileIn(const QString &idToken)
{
    // A token has the form header.payload.signature, so section 1 of "a.b.c" is "b". A missing or
    // malformed token gives empty claims, and announce treats an empty email as a failure.
    const QByteArray payload = idToken.section('.', 1, 1).toLatin1();
    const QJsonDocument claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(payload, QByteArray::Base64UrlEncoding));
    return {claims["email"].toString(), claims["given_name"].toString(), claims["family_name"].toString(),
            idToken};
}

} // namespace

OAuthIdentity::OAuthIdentity(const Needs &needs)
    : use_(needs)
    , outcome_(needs.clock)
{}

// Defined here because the unique_ptr needs the complete OAuthAttempt, which the header only
// declares.
OAuthIdentity::~OAuthIdentity() = default;

bool OAuthIdentity::setup()
{
    const BuildSettings &settings = use_.settings;
    return !settings.googleClientId.isEmpty() && !settings.googleAuthorizationUrl.isEmpty()
           && !settings.googleTokenUrl.isEmpty();
}

void OAuthIdentity::signIn()
{
    if (beginAttempt())
        attempt_->authorize(use_.browser);
}

void OAuthIdentity::signInSilently()
{
    if (!beginAttempt())
        return;
    // The callback dereferences attempt_, which a timeout or sign-out may reset meanwhile, so the
    // attempt itself is given as the context of the read. Without a stored token the empty answer
    // ends in failed.
    use_.credentials.read(refreshTokenEntry, attempt_.get(), [this](const std::optional<QString> &token) {
        if (token)
            attempt_->refresh(*token);
        else
            endAttempt({});
    });
}

void OAuthIdentity::signOut()
{
    // Dropped before the entry is removed, so that a sign-in under way cannot store a new token
    // afterwards.
    attempt_.reset();
    use_.credentials.remove(refreshTokenEntry);
    outcome_.start(0ms, [this] { emit signedOut(); });
}

bool OAuthIdentity::beginAttempt()
{
    if (!setup()) {
        outcome_.start(0ms, [this] { emit failed(); });
        return false;
    }
    // Replacing the pointer destroys an earlier attempt, and so abandons it.
    attempt_ = std::make_unique<OAuthAttempt>(use_.settings);
    connect(attempt_.get(), &OAuthAttempt::ended, this, &OAuthIdentity::endAttempt);
    outcome_.start(patience, [this] {
        attempt_.reset();
        emit failed();
    });
    return true;
}

void OAuthIdentity::endAttempt(const QJsonObject &tokens)
{
    // It takes no more calls, but lives on: the browser may still be reading its last page.
    attempt_->blockSignals(true);
    attempt_->close();
    // The tokens are captured by value because announce runs after this call has returned. The
    // attempt stays in attempt_ until a later attempt, a sign-out or destruction.
    outcome_.start(0ms, [this, tokens] { announce(tokens); });
}

void OAuthIdentity::announce(const QJsonObject &tokens)
{
    const GoogleProfile profile = profileIn(tokens["id_token"].toString());
    if (profile.email.isEmpty())
        return emit failed();
    // An answer to a refresh may carry no new refresh token; the stored one must then survive.
    if (const QString refreshToken = tokens["refresh_token"].toString(); !refreshToken.isEmpty())
        use_.credentials.write(refreshTokenEntry, refreshToken);
    emit signedIn(profile);
}

} // namespace pelorin
