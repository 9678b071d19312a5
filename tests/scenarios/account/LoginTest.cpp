#include "support/SignIn.h"

namespace pelorin {
namespace {

class LoginTest : public SignInScenario
{
protected:
    QString error() { return isVisible("fasaDown.messageClip") ? text("fasaDown.message_text") : QString(); }
};

TEST_F(LoginTest, ALoginOpensTheSessionAndWelcomesTheUser)
{
    launchToMainScreen();
    logIn(demo.email, demo.password);
    wait(200ms);

    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(toast(), "Welcome " + demo.name);
    EXPECT_TRUE(service.backend.sessions.contains(service.last(Route::Services).cookie("session")));
    const standin::Fields query = service.last(Route::Configuration).query;
    EXPECT_EQ(query["email"], demo.email);
    EXPECT_EQ(query["loginuserid"], demo.userId);
    EXPECT_EQ(query["login_call"], "true");
}

TEST_F(LoginTest, AnIncompleteFormLeadsToTheMissingEntryAndEnterLeadsOn)
{
    launchToMainScreen();
    run("open dialog login");
    tap("fasaDown.bLogin");
    EXPECT_EQ(segment("messageClip.bEmail"), "focused");
    EXPECT_EQ(error(), "");

    type("skipper@");
    tap("fasaDown.bLogin");
    EXPECT_EQ(error(), "Please enter a valid email");
    tap("fasaDown.messageClip");
    EXPECT_EQ(error(), "");

    type(demo.email);
    tap("fasaDown.bLogin");
    EXPECT_EQ(segment("messageClip.bEmail"), "idle");
    EXPECT_EQ(segment("messageClip.bPassword"), "focused");

    tap("messageClip.bEmail");
    run("key enter");
    wait(600ms);
    type(demo.password);
    run("key enter");
    wait(450ms);
    EXPECT_EQ(service.count(Route::Login), 0);
    wait(50ms);
    EXPECT_TRUE(isSignedIn());
}

TEST_F(LoginTest, EveryFailureSaysSoAndLeavesTheFormUsable)
{
    launchToMainScreen();
    logIn(demo.email, "wrong1");
    EXPECT_EQ(error(), "Login incorrect");

    fill("messageClip.bPassword", demo.password);
    service.fail(Route::Login, 500, 1);
    tap("fasaDown.bLogin");
    EXPECT_EQ(error(), "Login incorrect");
    for (const char *body : {"", "<html>", "null", "5", R"(["success"])", R"({"val":{}})"}) {
        service.answer(Route::Login, body, 1);
        tap("fasaDown.bLogin");
        EXPECT_EQ(error(), "Login incorrect") << body;
        EXPECT_FALSE(isVisible("messageClip.loadingClip")) << body;
        EXPECT_FALSE(isSignedIn()) << body;
    }
    tap("fasaDown.bLogin");
    EXPECT_TRUE(isSignedIn());
}

TEST_F(LoginTest, ARememberedPasswordIsMaskedAndServesNoOtherAddress)
{
    launchToMainScreen();
    signIn();
    relaunch();
    wait(2s);
    run("open dialog login");
    EXPECT_EQ(text("messageClip.email_text"), demo.email);
    EXPECT_EQ(text("messageClip.password_text"), QString(demo.password.size(), u'•'));
    tap("bPasswordShowHide");
    EXPECT_EQ(text("messageClip.password_text"), demo.password);

    fill("messageClip.bEmail", "other@quendrix.example");
    tap("messageClip.bPassword");
    EXPECT_EQ(text("stLoginPasswordNew"), "");
}

TEST_F(LoginTest, AnAwkwardPasswordArrivesUnchangedAlsoAfterARestart)
{
    const QString password = QStringLiteral("a&b=c %41+ Ωß1 ");
    service.backend.account(demo.email)->password = password;
    launchToMainScreen();
    logIn(demo.email, password);
    EXPECT_EQ(service.last(Route::Login).form["password"], password);

    relaunch();
    wait(950ms);
    EXPECT_FALSE(isSignedIn());
    wait(1s);
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(toast(), "");
}

TEST_F(LoginTest, ASilentLoginRetriesRefusalsThriceAndNetworkFailuresNever)
{
    launchToMainScreen();
    signIn();
    service.backend.account(demo.email)->password = "changed1";
    service.clearRequests();
    relaunch();
    wait(2400ms);
    EXPECT_EQ(service.count(Route::Login), 3);
    wait(10s);
    EXPECT_EQ(service.count(Route::Login), 4);
    EXPECT_FALSE(isSignedIn());
    EXPECT_EQ(toast(), "");

    service.fail(Route::Login);
    relaunch();
    wait(10s);
    EXPECT_EQ(service.count(Route::Login), 5);
    EXPECT_EQ(state("indicator"), "error");

    service.backend.configuration["loginHasCaptcha"] = true;
    relaunch();
    wait(10s);
    EXPECT_EQ(service.count(Route::Login), 5);
}

} // namespace
} // namespace pelorin
