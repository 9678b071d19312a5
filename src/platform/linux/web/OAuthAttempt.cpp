#include "platform/linux/web/OAuthAttempt.h"

#include "platform/Browser.h"
#include "platform/BuildSettings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRandomGenerator>

namespace pelorin {
namespace {

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray randomText()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return base64Url(QByteArray(reinterpret_cast<const char *>(words), sizeof words));
}

} // namespace

OAuthAttempt::OAuthAttempt(const BuildSettings &settings)
    // The bare enumerator would be taken for a port number.
    : QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), 0)
    , audience_(settings.googleServerClientId)
    , verifier_(randomText())
{
    setCallbackText("You can close this page and return to Pelorin.");
    network_.setTransferTimeout(int(HttpClient::timeOut.count()));
    network_.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);

    // The flow sends these values as they stand, so it is handed them encoded.
    flow_.setClientIdentifierSharedKey(encodeComponent(settings.googleClientSecret));
    flow_.setClientIdentifier(settings.googleClientId);
    flow_.setAuthorizationUrl(QUrl(settings.googleAuthorizationUrl));
    flow_.setAccessTokenUrl(QUrl(settings.googleTokenUrl));
    flow_.setScope("openid email profile");
    flow_.setState(QString::fromLatin1(randomText()));
    flow_.setReplyHandler(this);
    flow_.setModifyParametersFunction(std::bind_front(&OAuthAttempt::completeParameters, this));
    connect(this, &OAuthAttempt::callbackReceived, this, &OAuthAttempt::takeRedirect);
}

OAuthAttempt::~OAuthAttempt()
{
    // A request that dies with the network manager still reports its end.
    blockSignals(true);
}

void OAuthAttempt::authorize(Browser &browser)
{
    if (!isListening())
        return emit ended({});
    connect(&flow_, &QAbstractOAuth::authorizeWithBrowser, this,
            [&browser](const QUrl &url) { browser.open(url.toString(QUrl::FullyEncoded)); });
    flow_.grant();
}

void OAuthAttempt::refresh(const QString &refreshToken)
{
    flow_.setRefreshToken(encodeComponent(refreshToken));
    flow_.refreshAccessToken();
}

void OAuthAttempt::completeParameters(QAbstractOAuth::Stage stage, Parameters *parameters) const
{
    using enum QAbstractOAuth::Stage;
    if (stage == RequestingAuthorization) {
        parameters->insert("code_challenge",
                           base64Url(QCryptographicHash::hash(verifier_, QCryptographicHash::Sha256)));
        parameters->insert("code_challenge_method", QStringLiteral("S256"));
        parameters->insert("prompt", QStringLiteral("select_account"));
        return;
    }
    if (stage == RequestingAccessToken) {
        parameters->insert("code_verifier", verifier_);
        // The flow has encoded the code once more than the redirect did.
        parameters->replace("code", QUrl::fromPercentEncoding(parameters->value("code").toByteArray()));
    } else {
        parameters->remove("redirect_uri");
    }
    // The ID token is meant for the service, not for this app.
    if (!audience_.isEmpty())
        parameters->insert("audience", audience_);
}

void OAuthAttempt::takeRedirect(const QVariantMap &query)
{
    // Anybody on this machine can call the port; only the provider knows the state.
    if (query.value("state") == flow_.state() && (query.contains("error") || !query.contains("code")))
        emit ended({});
}

void OAuthAttempt::networkReplyFinished(QNetworkReply *reply)
{
    const bool isAnswered = reply->error() == QNetworkReply::NoError;
    emit ended(isAnswered ? QJsonDocument::fromJson(reply->readAll()).object() : QJsonObject());
}

} // namespace pelorin
