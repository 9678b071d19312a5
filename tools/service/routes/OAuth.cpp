/*
 * Plays the OAuth provider for a sign-in with PKCE. serveOAuthAuthorize stores a grant under a
 * fresh code and redirects with it; serveOAuthToken trades that code, or a refresh token, for new
 * tokens. Codes, refresh tokens and recorded ID tokens live in Provider, where vouchesFor later
 * finds the ID tokens. A request of the wrong form throws Malformed, whereas an unknown code or
 * refresh token is answered with invalid_grant.
 */
#include "service/routes/Checks.h"
#include "service/routes/Routes.h"
#include "service/routes/Sessions.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUrl>

namespace pelorin::standin {
namespace {

// Without padding, the 32 bytes of a SHA-256 hash give 43 characters, the length that
// serveOAuthAuthorize demands of code_challenge.
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

Answer invalidGrant()
{
    Answer answer = Answer::json({{"error", "invalid_grant"}});
    answer.status = 400;
    return answer;
}

/// A JSON web token. A secret takes the place of its signature, since only its issuer checks it.
QString issueIdToken(const Identity &identity, const QString &audience, Provider &provider)
{
    const QJsonObject claims{{"aud", audience},
                             {"email", identity.email},
                             {"given_name", identity.givenName},
                             {"family_name", identity.familyName}};
    const QString token = base64Url(R"({"alg":"RS256"})") + '.' + base64Url(QJsonDocument(claims).toJson())
                          + '.' + freshSecret();
    // A token for another audience is still issued but not recorded, so vouchesFor will not accept
    // it.
    if (audience == provider.serverClientId)
        provider.idTokens.insert(token, identity.email);
    return token;
}

QJsonObject tokensFor(const Identity &identity, const Fields &form, Provider &provider)
{
    // The form may name the audience, as it must to get a token that the web service accepts;
    // otherwise it is the client itself.
    const QString audience = form.contains("audience") ? form["audience"] : provider.clientId;
    return {{"access_token", freshSecret()},
            {"token_type", "Bearer"},
            {"expires_in", 3600},
            {"id_token", issueIdToken(identity, audience, provider)}};
}

Answer redeemCode(const Fields &form, Provider &provider)
{
    if (!provider.codes.contains(form["code"]))
        return invalidGrant();
    // take removes the code before the checks below, so it works once: if one of them throws, a
    // second try gets invalid_grant.
    const Provider::Grant grant = provider.codes.take(form["code"]);
    const QByteArray verifier = form["code_verifier"].toLatin1();
    require(form["redirect_uri"] == grant.redirectUri, "redirect_uri has changed");
    // Shows that the caller began this sign-in: hashing its verifier must give the challenge
    // stored with the code.
    require(base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)) == grant.codeChallenge,
            "code_verifier does not fit the challenge");

    QJsonObject tokens = tokensFor(grant.identity, form, provider);
    // With the characters that a form must encode.
    const QString refreshToken = "1//+" + freshSecret();
    // Kept with the identity, so that refresh can issue tokens later without a new sign-in.
    provider.refreshTokens.insert(refreshToken, grant.identity);
    tokens.insert("refresh_token", refreshToken);
    return Answer::json(tokens);
}

Answer refresh(const Fields &form, Provider &provider)
{
    // The entry is looked up but not removed, so a refresh token can be used again. The answer
    // holds no new one, and the client keeps the old.
    const auto known = provider.refreshTokens.constFind(form["refresh_token"]);
    return known == provider.refreshTokens.cend() ? invalidGrant()
                                                  : Answer::json(tokensFor(*known, form, provider));
}

} // namespace

Answer serveOAuthAuthorize(const Request &request, Backend &backend)
{
    const Fields &query = request.query;
    Provider &provider = backend.provider;
    // The patterns for redirect_uri and state matter below, where both go into the Location header
    // without encoding.
    requireFields(query, {{"response_type", "code"},
                          {"client_id"},
                          {"redirect_uri", R"(http://127\.0\.0\.1:\d+/\w*)"},
                          {"scope", "openid email profile"},
                          {"state", R"([-\w]{16,})"},
                          {"code_challenge", R"([-\w]{43})"},
                          {"code_challenge_method", "S256"},
                          {"prompt", "select_account", FieldRule::Optional}});
    require(query["client_id"] == provider.clientId, "unknown client");

    // Stands when the provider has no user, which is how a refused sign-in is played.
    QString outcome = "error=access_denied";
    if (provider.user) {
        const QString code = "4/" + freshSecret();
        provider.codes.insert(code, {*provider.user, query["redirect_uri"], query["code_challenge"]});
        // The slash in the code must be encoded for the query: "4/abc" becomes "4%2Fabc".
        outcome = "code=" + QString::fromLatin1(QUrl::toPercentEncoding(code));
    }
    // The pattern allows no query in redirect_uri, so a question mark can start one here. state
    // goes back unchanged for the client to compare.
    const QString location = query["redirect_uri"] + '?' + outcome + "&state=" + query["state"];
    return {.status = 302, .headers = {{"Location", location.toLatin1()}}};
}

Answer serveOAuthToken(const Request &request, Backend &backend)
{
    const Fields &form = request.form;
    Provider &provider = backend.provider;
    // Read before the form is checked, because it decides which fields are required. An unknown
    // grant type takes the rules for a code and then fails its own pattern.
    const bool refreshes = form["grant_type"] == "refresh_token";
    const auto withCode = refreshes ? FieldRule::Optional : FieldRule::Required;
    requireFields(form, {{"grant_type", "authorization_code|refresh_token"},
                         {"client_id"},
                         {"client_secret"},
                         {"audience", ".+", FieldRule::Optional},
                         {"code", ".+", withCode},
                         {"redirect_uri", ".*", withCode},
                         {"code_verifier", R"([-\w.~]{43,128})", withCode},
                         {"refresh_token", ".+", refreshes ? FieldRule::Required : FieldRule::Optional}});
    // Checked before either grant is touched, so a wrong client does not use up a code.
    require(form["client_id"] == provider.clientId && form["client_secret"] == provider.clientSecret,
            "unknown client");
    return refreshes ? refresh(form, provider) : redeemCode(form, provider);
}

} // namespace pelorin::standin
