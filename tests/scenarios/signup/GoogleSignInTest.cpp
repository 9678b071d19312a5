/*
 * Drives the Google sign-in through a scripted device and a scripted service, and checks what the
 * user sees against what the service was sent. Each test sets out from start, or from comeBack,
 * which also signs in once and launches again. The identity that Google is to give is scripted
 * before the step that asks for it, and a test that scripts none gets the path of a refused or
 * cancelled choice. Toasts outlast the step that raised them, so a test clears one before it
 * relies on the next.
 */
#include "FormScenario.h"
#include "app/AppMain.h"
#include "drive/device/ScriptedDevice.h"

namespace pelorin {
namespace {

struct GoogleSignInTest : FormScenario {
    const QString known = demo.email;

    // The tests call this after every launch, relaunches included. An empty id is one of the
    // failures that EachFailureIsTold goes through.
    void setClientId(const QString &id = "client") { device().settings.googleClientId = id; }

    void start()
    {
        launchToMainScreen();
        setClientId();
    }

    // The switch is set before the dialog opens, so that the dialog offers the button, and the
    // identity before the press that asks for it. The wait gives the scripted answer time to
    // arrive.
    void signInAs(const QString &email, const QString &from = "registerNew")
    {
        app().account.session.isSocialLoginSupported = true;
        run("google choose " + email + " Ada Byron");
        run("open dialog " + from);
        press("bLoginGoogle");
        wait(500ms);
    }

    /// Signs in, and launches the app again. The silent sign-in is still to come.
    void comeBack()
    {
        start();
        signInAs(known);
        relaunch();
        setClientId();
    }

    // EachFailureIsTold expects the same words several times, so a toast left over from one
    // failure would satisfy the check for the next.
    void dismissToast() { wait(7s); }
};

TEST_F(GoogleSignInTest, AKnownIdentitySignsInAndComesBackSilently)
{
    start();
    signInAs(known, "login");
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(toast(), "Welcome " + demo.name);

    relaunch();
    setClientId();
    run("google remember " + known + " Ada Byron");
    wait(2s);
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(toast(), "");
    // Together the two zeros show that neither the chooser nor the password login had a part in
    // the return.
    EXPECT_EQ(device().google.choosersShown, 0);
    EXPECT_EQ(service.count(Route::Login), 0);
}

TEST_F(GoogleSignInTest, ANewIdentityFinishesItsRegistrationAndCanDeleteItsAccount)
{
    start();
    signInAs("ada@sea.example");
    ASSERT_EQ(dialog(), "registerNewFinishing");
    EXPECT_EQ(text("messageClip.title_label"), "Hello Ada");
    EXPECT_EQ(text("country_text"), "");
    dismissToast();
    pick("bCountry", "spa");
    press("bBusiness");
    press("bSave");
    // The first save stops at the missing state, and the form stays open to be mended.
    EXPECT_EQ(segment("bState"), "invalid");
    pick("bState", "gal");

    const std::pair<const char *, QString> failures[]{{R"({"message": "Not today"})", "Error - Not today"},
                                                      {"[]", "Could not register"},
                                                      {"<p>", "Could not register"}};
    for (const auto &[body, told] : failures) {
        // The 1 spends each answer on a single request, so the press after the loop reaches the
        // working backend.
        service.answer(Route::CreateAccount, body, 1);
        press("bSave");
        EXPECT_EQ(error(), told) << body;
        EXPECT_FALSE(isBusy());
    }
    press("bSave");
    ASSERT_TRUE(isSignedIn());
    // The name that Google gave is split into first and last, and the state goes out in full,
    // though only "gal" was typed.
    expectSent(Route::CreateAccount,
               {{"first_name", "Ada"}, {"last_name", "Byron"}, {"STATE", "Galicia"}, {"type_of_use", "1"}});

    dismissToast();
    pressInAccountPage("bDeleteAccount");
    press("clip1");
    // No password was ever set for this account, so the text is arbitrary.
    fill("passwordMC", "only the service can tell");
    press("bOnOffConfirmDelete");
    press("bSubmit");
    EXPECT_EQ(service.backend.account("ada@sea.example"), nullptr);
}

TEST_F(GoogleSignInTest, ASilentSignInWithoutAnAccountShowsNothing)
{
    comeBack();
    run("google remember ada@sea.example Ada Byron");
    wait(2s);
    expectSent(Route::SocialAuthenticate, {{"email", "ada@sea.example"}});
    EXPECT_FALSE(isSignedIn());
    // The same unknown identity opens this dialog when the user presses the button, but must not
    // when the sign-in is silent.
    EXPECT_NE(dialog(), "registerNewFinishing");
    EXPECT_EQ(toast(), "");
}

TEST_F(GoogleSignInTest, AFailedSilentSignInAsksTheUserOnce)
{
    // No identity is remembered for the new launch, so the silent attempt fails and the chooser
    // follows, which has no scripted choice either.
    comeBack();
    wait(2s);
    EXPECT_EQ(device().google.choosersShown, 1);
    EXPECT_EQ(toast(), "Did not sign in with Google");
    EXPECT_FALSE(isSignedIn());
}

TEST_F(GoogleSignInTest, IsOfferedOnlyWhenSwitchedOnAndACancelIsTold)
{
    start();
    run("open dialog login");
    EXPECT_FALSE(isVisible("messageClip.bLoginGoogle"));
    // The dialog is closed and opened anew, so that it is built with the switch on.
    back();
    app().account.session.isSocialLoginSupported = true;
    run("open dialog login");
    press("bLoginGoogle");
    wait(500ms);
    EXPECT_EQ(device().google.choosersShown, 1);
    EXPECT_EQ(toast(), "Did not sign in with Google");
    EXPECT_EQ(dialog(), "login");
    EXPECT_EQ(service.count(Route::SocialAuthenticate), 0);
    EXPECT_FALSE(isSignedIn());
}

TEST_F(GoogleSignInTest, EachFailureIsTold)
{
    const auto expectFailure = [this] {
        signInAs(known);
        EXPECT_EQ(toast(), "Could not sign in with Google");
        EXPECT_FALSE(isBusy());
        EXPECT_FALSE(isSignedIn());
        dismissToast();
    };
    start();
    for (const char *body : {R"({"status": "error", "code": 7})", "<html>"}) {
        SCOPED_TRACE(body);
        service.answer(Route::SocialAuthenticate, body);
        expectFailure();
    }
    service.fail(Route::SocialAuthenticate);
    expectFailure();

    // From the login dialog the failure is told in the dialog's own error, not only in a toast as
    // from the registration.
    signInAs(known, "login");
    EXPECT_EQ(error(), "Could not sign in with Google");
    dismissToast();

    setClientId({});
    expectFailure();
    // Two unreadable or refusing answers, one lost request and the one from the login dialog make
    // 4; the attempt with an empty client id sends nothing.
    EXPECT_EQ(service.count(Route::SocialAuthenticate), 4);
}

TEST_F(GoogleSignInTest, ALostOrUnreadableAnswerCountsAsAServerError)
{
    start();
    // A reference to the live counter, which each round sets back to 0. It holds because this test
    // never relaunches the app.
    int &serverErrors = app().core.host.serverErrosCountForAnalytics;
    // An error that the service states in readable JSON is a proper answer and counts 0, while a
    // body that cannot be parsed counts 1, as does a lost one below.
    const std::pair<const char *, int> answers[]{{R"({"status": "error", "code": 7})", 0}, {"<html>", 1}};
    for (const auto &[body, counted] : answers) {
        serverErrors = 0;
        service.answer(Route::SocialAuthenticate, body);
        signInAs(known);
        EXPECT_EQ(serverErrors, counted) << body;
        dismissToast();
    }
    serverErrors = 0;
    service.fail(Route::SocialAuthenticate);
    signInAs(known);
    EXPECT_EQ(serverErrors, 1);
}

} // namespace
} // namespace pelorin
