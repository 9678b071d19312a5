#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>

namespace pelorin {

class Browser;
struct BuildSettings;

/// One try at getting tokens from the OAuth provider. Destroying it abandons the try.
class OAuthAttempt final : public QOAuthHttpServerReplyHandler
{
    Q_OBJECT

public:
    explicit OAuthAttempt(const BuildSettings &settings);
    ~OAuthAttempt() override;

    /// The code flow with PKCE: the user consents in the browser, which comes back to a loopback port.
    void authorize(Browser &browser);
    void refresh(const QString &refreshToken);

signals:
    /// The provider's answer; empty after any failure. A listener must not destroy the attempt at once.
    void ended(const QJsonObject &tokens);

private:
    using Parameters = QMultiMap<QString, QVariant>;

    void completeParameters(QAbstractOAuth::Stage stage, Parameters *parameters) const;
    void takeRedirect(const QVariantMap &query);
    void networkReplyFinished(QNetworkReply *reply) override;

    QString audience_;
    QByteArray verifier_;
    QNetworkAccessManager network_;
    QOAuth2AuthorizationCodeFlow flow_{&network_};
};

} // namespace pelorin
