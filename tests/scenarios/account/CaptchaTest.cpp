#include "account/AddressCipher.h"
#include "app/AppMain.h"
#include "drive/device/ScriptedDevice.h"
#include "support/SignIn.h"

#include <QDirIterator>

#include <dlfcn.h>

namespace pelorin {
namespace {

// printf ADDRESS | openssl enc -aes-128-ecb -K 6162636465666768696a6b6c6d6e6f70 -base64
constexpr char key[] = "abcdefghijklmnop";
constexpr char address[] = "https://check.quendrix.example/c.html";
constexpr char encipheredAddress[] = "DqPMwq1koC89x2lJa/OZwajSlGbSEvUcf3NT9hRH0XpJwEoACs+mWcGiQ+aBPypg";
/// "file:///etc/passwd"
constexpr char encipheredFile[] = "JBzIvt107c2jS17X7Q0jQmkUkJKuZeG0PTLCclZvRbM=";

TEST(AddressCipherTest, AgreesWithOpenSslAndGivesNothingForBadInput)
{
    EXPECT_EQ(encipherAddress(address, key), encipheredAddress);
    EXPECT_EQ(decipherAddress(encipheredAddress, key), address);
    for (const char *otherKey : {"", "short", "ponmlkjihgfedcba"})
        EXPECT_EQ(decipherAddress(encipheredAddress, QString::fromLatin1(otherKey)), "") << otherKey;
    for (const char *text : {"", "not base64!", "AAAA"})
        EXPECT_EQ(decipherAddress(QString::fromLatin1(text), key), "") << text;
}

TEST(AddressCipherTest, OpenSslIsLoadedWhenTheCipherIsFirstUsed)
{
    // A launch that loaded it would hold its tables for the whole run.
    const auto isLoaded = [] { return dlopen("libcrypto.so.3", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(decipherAddress(encipheredAddress, key), address);
    EXPECT_TRUE(isLoaded());
}

class CaptchaTest : public SignInScenario
{
protected:
    void SetUp() override
    {
        service.backend.configuration["loginHasCaptcha"] = true;
        launchToMainScreen();
    }

    void receiveAddress(const QString &enciphered)
    {
        device().settings.captchaKey = key;
        service.backend.configuration["cfn"] = enciphered;
        app().core.configuration.checkVersion();
        wait(1ms);
    }

    QString page() { return state("page").toString(); }

    QByteArray storedBytes() const
    {
        QByteArray all;
        for (QDirIterator files(options.dataDir, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            all += file.readAll();
        }
        return all;
    }
};

TEST_F(CaptchaTest, OnlyThePagesOwnTokenSendsTheLoginAndARepairUsesItAgain)
{
    EXPECT_EQ(device().webView.initialisations, 0);
    logIn(demo.email, demo.password);
    EXPECT_EQ(dialog(), "authenticating");
    EXPECT_EQ(page(), service.address() + "/files/mobileCaptcha/recaptcha.html");

    for (const QString &origin : QStringList{"https://ads.example", "http://127.0.0.1:1", "null"})
        run("page post " + origin + " forged");
    EXPECT_EQ(service.count(Route::Login), 0);

    run("captcha " + service.backend.captchaToken);
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(page(), "");

    app().account.session.restartLogin();
    wait(1s);
    EXPECT_EQ(service.count(Route::Login), 2);
    EXPECT_TRUE(isSignedIn());
}

TEST_F(CaptchaTest, ARefusalAsksAgainAndTheCloseBarReturnsToTheFilledForm)
{
    logIn(demo.email, demo.password);
    run("captcha stale");
    EXPECT_EQ(text("fasaDown.message_text"), "Login incorrect");

    tap("fasaDown.bLogin");
    EXPECT_FALSE(isVisible("webViewButtonsClip"));
    run("page load");
    EXPECT_EQ(dialog(), "empty");
    tap("webViewButtonsClip.back");
    EXPECT_EQ(page(), "");
    EXPECT_EQ(text("messageClip.email_text"), demo.email);
    EXPECT_FALSE(isVisible("messageClip.loadingClip"));
    EXPECT_EQ(service.count(Route::Login), 1);
    EXPECT_EQ(device().webView.initialisations, 1);
}

TEST_F(CaptchaTest, ThePageFollowsARotationAndBackUncoversTheCloseBarOfAFailedOne)
{
    logIn(demo.email, demo.password);
    run("page fail");
    back();
    EXPECT_TRUE(isVisible("webViewButtonsClip"));
    tap("bSetup");
    EXPECT_EQ(state("drawer"), "");

    run("resize 1920 1080");
    const int barTop = int(run("view webViewButtonsClip").value("rect")[1].toDouble());
    EXPECT_EQ(device().webView.viewport, QRect(0, 0, 1920, barTop));
}

TEST_F(CaptchaTest, ADecipheredAddressOpensOnlyIfItIsAWebAddress)
{
    receiveAddress(encipheredFile);
    logIn(demo.email, demo.password);
    EXPECT_EQ(dialog(), "login");
    EXPECT_EQ(page(), "");

    receiveAddress(encipheredAddress);
    tap("fasaDown.bLogin");
    EXPECT_EQ(page(), address);
    run("page post " + service.address() + " forged");
    EXPECT_EQ(page(), address);
}

TEST_F(CaptchaTest, NoSecretReachesAFileTheLogOrAnAddress)
{
    app().services.log.startLog();
    app().services.log.hideLogText();
    logIn(demo.email, demo.password);
    run("captcha " + service.backend.captchaToken);
    wait(1min);
    ASSERT_TRUE(isSignedIn());

    QByteArray exposed = storedBytes();
    ASSERT_TRUE(exposed.contains(demo.email.toUtf8()));
    exposed += app().services.log.text().toUtf8();
    for (const standin::Request &request : service.requests())
        exposed += (request.path + request.query.values.join(u' ')).toUtf8();
    for (const QString &secret :
         {demo.password, service.backend.captchaToken, service.backend.sessions.firstKey()})
        EXPECT_FALSE(exposed.contains(secret.toUtf8())) << qPrintable(secret);
}

} // namespace
} // namespace pelorin
