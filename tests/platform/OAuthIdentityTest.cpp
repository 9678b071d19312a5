#include "platform/linux/web/OAuthIdentity.h"
#include "drive/device/ScriptedDevice.h"
#include "service/Service.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QUrlQuery>

namespace pelorin {
namespace {

using standin::Route;

struct OAuthIdentityTest : testing::Test {
    OAuthIdentityTest()
    {
        device.settings.googleClientId = provider.clientId;
        device.settings.googleClientSecret = provider.clientSecret;
        device.settings.googleServerClientId = provider.serverClientId;
        device.settings.googleAuthorizationUrl = service.address() + "/oauth/authorize";
        device.settings.googleTokenUrl = service.address() + "/oauth/token";
        launch();
    }

    void TearDown() override { EXPECT_EQ(service.refusals(), QStringList()); }

    void launch()
    {
        // Replacing the identity drops its connections with it, so they are made anew here. The
        // device and the service live on, which lets a second launch() sign in with what the first
        // left behind.
        google.emplace(
            OAuthIdentity::Needs{device.settings, device.clock, device.browser, device.credentials});
        QObject::connect(&*google, &GoogleIdentity::signedOut, [this] { events.append("signed out"); });
        QObject::connect(&*google, &GoogleIdentity::failed, [this] { events.append("failed"); });
        QObject::connect(&*google, &GoogleIdentity::signedIn, [this](const GoogleProfile &profile) {
            EXPECT_EQ(provider.idTokens.value(profile.idToken), profile.email);
            events.append(profile.givenName + ' ' + profile.familyName);
        });
    }

    /// Plays the browser, which follows the provider's redirect.
    void visit(const QString &address)
    {
        const std::unique_ptr<QNetworkReply> reply(browser.get(QNetworkRequest(QUrl(address))));
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        EXPECT_TRUE(reply->readAll().contains("return to Pelorin"));
    }

    QString outcome()
    {
        EXPECT_TRUE(eventually([this] {
            device.settle();
            return !events.isEmpty();
        }));
        return std::exchange(events, {}).join(", ");
    }

    standin::Service service;
    standin::Provider &provider = service.backend.provider;
    drive::ScriptedDevice device;
    QNetworkAccessManager browser;
    QStringList events;
    std::optional<OAuthIdentity> google;
};

TEST_F(OAuthIdentityTest, SignsInThroughTheBrowserThenSilentlyUntilSignedOut)
{
    provider.user = {"zoe@sea.example", QStringLiteral("Zoë"), "Marin"};
    google->signIn();
    const QString redirect =
        QUrlQuery(QUrl(device.browser.openedUrl)).queryItemValue("redirect_uri", QUrl::FullyDecoded);
    // Linux refuses this second bind if the port was taken on all addresses, so it succeeds only
    // when the identity listens on its own address alone.
    EXPECT_TRUE(QTcpServer().listen(QHostAddress("127.0.0.2"), quint16(QUrl(redirect).port())))
        << "the port is open on more than its one address";
    // Neither forged answer may end the attempt or reach the token route: the real visit still
    // signs in, after exactly one token request.
    visit(redirect + "?code=forged&state=guessed");
    visit(redirect + "?error=access_denied&state=guessed");
    // Taking the address leaves it empty, so the last check of this test can tell that no later
    // step opened the browser.
    visit(std::exchange(device.browser.openedUrl, {}));
    EXPECT_EQ(outcome(), QStringLiteral("Zoë Marin"));
    EXPECT_EQ(service.count(Route::OAuthToken), 1);

    launch();
    google->signInSilently();
    EXPECT_EQ(outcome(), QStringLiteral("Zoë Marin"));
    provider.refreshTokens.clear();
    google->signInSilently();
    EXPECT_EQ(outcome(), "failed");

    service.clearRequests();
    google->signOut();
    EXPECT_EQ(outcome(), "signed out");
    google->signInSilently();
    EXPECT_EQ(outcome(), "failed");
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_EQ(device.browser.openedUrl, "");
}

TEST_F(OAuthIdentityTest, EachWayOfGoingWrongEndsInOneFailure)
{
    service.answer(Route::OAuthToken, R"({"id_token": "nonsense"})");
    google->signIn();
    visit(device.browser.openedUrl);
    EXPECT_EQ(outcome(), "failed");

    provider.user.reset();
    google->signIn();
    visit(device.browser.openedUrl);
    EXPECT_EQ(outcome(), "failed");

    google->signIn();
    // Nobody visits the page this time, so only running out of patience ends the attempt.
    device.wait(OAuthIdentity::patience);
    EXPECT_EQ(outcome(), "failed");

    device.settings.googleClientId.clear();
    EXPECT_FALSE(google->setup());
    google->signIn();
    EXPECT_EQ(outcome(), "failed");
}

TEST_F(OAuthIdentityTest, SignOutAbandonsARunningAttempt)
{
    service.stall(Route::OAuthToken);
    google->signIn();
    visit(device.browser.openedUrl);
    ASSERT_TRUE(eventually([this] { return service.count(Route::OAuthToken) == 1; }));
    google->signOut();
    EXPECT_TRUE(eventually([this] { return service.stalled(Route::OAuthToken).isEmpty(); }));
    // Waiting past the patience shows that an abandoned attempt does not add a late "failed".
    device.wait(OAuthIdentity::patience);
    EXPECT_EQ(outcome(), "signed out");
}

} // namespace
} // namespace pelorin
