#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <limits>

namespace pelorin::standin {

struct Account {
    QString email;
    /// Empty for an account that was made through Google.
    QString password;
    QString name;
    QString userId;
    QString plan = "Basic";
    /// The entitlements, as the services answer lists them.
    QJsonObject services;
    /// The rows of the account-vessel answer.
    QJsonArray vessels;
};

/// The account that every stand-in starts with. It holds no vessel.
Account demoAccount();

/// Somebody whom the OAuth provider knows.
struct Identity {
    QString email;
    QString givenName;
    QString familyName;
};

/// What the stand-in knows in its part as the OAuth provider.
struct Provider {
    struct Grant {
        Identity identity;
        QString redirectUri;
        QString codeChallenge;
    };

    QString clientId = "stand-in-client";
    QString clientSecret = "stand-in-secret";
    QString serverClientId = "stand-in-server";
    /// Who consents in the browser; nobody, and consent is denied.
    std::optional<Identity> user = Identity{demoAccount().email, "Demo", "Skipper"};
    QMap<QString, Grant> codes;
    QMap<QString, Identity> refreshTokens;
    /// The e-mail address that each issued ID token vouches for.
    QMap<QString, QString> idTokens;
};

/// Ships and ports, as rows of the vessel search.
QJsonArray sampleRegister();

/// A vessel-search answer that lists yachts named YACHT 1, YACHT 2 and so on, whatever row limit was asked
/// for: \a count of them, or as many as \a bytes hold when there are fewer.
QByteArray yachtsAnswer(qsizetype count, qsizetype bytes = std::numeric_limits<qsizetype>::max());

/// All that the stand-in service knows and remembers.
struct Backend {
    /// Null when there is none.
    Account *account(const QString &email);
    Account &addAccount(const QString &email, const QString &password, const QString &name);

    /// The configuration reply. Reports are verified against its "challenge", and while its
    /// "loginHasCaptcha" is true, a login or a registration must carry the captchaToken.
    QJsonObject configuration;
    QString captchaToken = "stand-in-captcha";
    QList<Account> accounts{demoAccount()};
    /// The e-mail address of each session, by its cookie. An address without an account has been
    /// vouched for by Google and may create one.
    QMap<QString, QString> sessions;
    Provider provider;

    QJsonArray vesselRegister = sampleRegister();
    /// For the next boat that registers.
    int nextMmsi = 941000001;
    int nextUserId = 1002;

    /// The accepted reports, oldest first.
    QList<QJsonObject> positionReports;
    QList<QJsonObject> staticReports;
    /// Hears a line for each accepted report and each refusal.
    std::function<void(const QString &line)> announce = [](const QString &) {};
};

} // namespace pelorin::standin
