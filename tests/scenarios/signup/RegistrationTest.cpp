/*
 * Walks the registration form from the account page through the captcha to the first login, then
 * tries its marks for missing fields, its country and state lists and its recovery from bad
 * answers. The last two tests do the same for the dialog that resets a password. Failures are
 * scripted for a single request where the same form must succeed afterwards, which proves that it
 * kept its contents.
 */
#include "FormScenario.h"
#include "drive/device/Hand.h"
#include "drive/device/ScriptedDevice.h"

namespace pelorin {
namespace {

struct RegistrationTest : FormScenario {
    // Fills all that the form requires except the country, which stays at its preset. That preset
    // must be the United States for "tex" to find a state.
    void fillForm(const QString &email)
    {
        fill("bEmail", email);
        fill("bPassword", awkwardPassword);
        fill("bFirstName", "Zoë");
        fill("bLastName", "O'Hara");
        pick("bState", "tex");
        press("bPrivate");
        press("bTerms");
    }

    // Gives the marked fields in the order of this list, whatever the order in which they were
    // marked, so that a test can compare one string. An unmarked form gives an empty one.
    QString marks()
    {
        QStringList marked;
        for (const QString &name : QStringList{"bEmail", "bPassword", "bFirstName", "bLastName", "bCountry",
                                               "bState", "useRedBack", "termsRedBack"}) {
            if (segment("messageClip." + name) == "invalid")
                marked.append(name);
        }
        return marked.join(u' ');
    }

    bool isInSight(const QString &control)
    {
        // The whole control must lie within the scrolled area, so one that is cut off at an edge
        // does not count.
        return hand()
            .find("messageClip.scrollClip")
            .surfaceRect()
            .contains(hand().find(control).surfaceRect());
    }
};

TEST_F(RegistrationTest, LeadsThroughTheCaptchaToTheFirstLogin)
{
    service.backend.configuration["loginHasCaptcha"] = true;
    launchToMainScreen();
    pressInAccountPage("bRegister");
    EXPECT_FALSE(isVisible("fasaUp.bBack"));
    fillForm("zoe@sea.example");
    press("bSubscribe");
    // One bullet stands for each UTF-16 unit of the password.
    EXPECT_EQ(text("password_text"), QString(awkwardPassword.size(), u'•'));
    press("bPasswordShowHide");
    EXPECT_EQ(text("password_text"), awkwardPassword);

    press("bCreateAccount");
    run("captcha ");
    EXPECT_EQ(dialog(), "registerNewEmail");
    // An empty captcha leaves the user in the form, and no request goes out.
    EXPECT_EQ(service.count(Route::Register), 0);

    press("bCreateAccount");
    run("captcha wrong");
    EXPECT_EQ(error(), "Captcha failed");

    press("bCreateAccount");
    run("captcha stand-in-captcha");
    ASSERT_EQ(dialog(), "registerSuccessful");
    // The country goes out as its code, but the state as its full name.
    expectSent(Route::Register, {{"PASSWORD", awkwardPassword},
                                 {"first_name", "Zoë"},
                                 {"last_name", "O'Hara"},
                                 {"COUNTRY", "US"},
                                 {"STATE", "Texas"},
                                 {"type_of_use", "2"},
                                 {"newsletters", "1"}});
    EXPECT_FALSE(isSignedIn());

    press("bLogin");
    EXPECT_EQ(state("drawer").toString(), "");
    EXPECT_EQ(text("email_text"), "zoe@sea.example");
    // Nothing is typed here, so the login succeeds only if the form has handed over the password
    // as well as the address.
    press("fasaDown.bLogin");
    EXPECT_TRUE(isSignedIn());
}

TEST_F(RegistrationTest, MarksWhatIsMissingUntilItIsMendedOrTheFormStartsAgain)
{
    launchToMainScreen();
    pressInAccountPage("bRegister");
    fill("bEmail", "zoe@sea.example");
    // Enter has to move the focus to the password, since the text typed next names no field.
    run("key enter");
    wait(600ms);
    type("nodigits");
    press("bSubscribe");
    // A password without a digit is not marked while the user still types; marks come with the
    // first attempt to create the account.
    EXPECT_EQ(marks(), "");
    EXPECT_FALSE(isInSight("bPassword"));

    press("bCreateAccount");
    EXPECT_EQ(error(), "You must complete correctly all fields");
    // The address is valid and the country is preset, so these two stay unmarked.
    EXPECT_EQ(marks(), "bPassword bFirstName bLastName bState useRedBack termsRedBack");
    // The form has scrolled back up to the first field that needs mending.
    EXPECT_TRUE(isInSight("bPassword"));
    EXPECT_EQ(service.count(Route::Register), 0);

    press("fasaDown.messageClip");
    fill("bLastName", "O'Hara");
    run("key enter");
    press("bAcademic");
    EXPECT_EQ(marks(), "bPassword bFirstName bState termsRedBack");
    pick("bCountry", "fra");
    // France has no states to choose from, so picking it also lifts the mark from the state that
    // was never filled in.
    EXPECT_EQ(marks(), "bPassword bFirstName termsRedBack");

    back();
    // The locale changes between two openings of the form, so the country shows whether its preset
    // is worked out anew each time.
    device().info.givenFacts.localeName = "de_DE";
    pressInAccountPage("bRegister");
    EXPECT_EQ(marks(), "");
    EXPECT_EQ(text("email_text"), "");
    EXPECT_EQ(text("country_text"), "Germany");
    EXPECT_EQ(segment("bAcademic"), "off");
    EXPECT_EQ(segment("bSubscribe"), "on");
}

TEST_F(RegistrationTest, TheStateGoesWithTheCountry)
{
    launchToMainScreen();
    pressInAccountPage("bRegister");
    pick("bCountry", "ca");
    fill("bState", "no");
    wait(2s);
    // The window turns to landscape while the filtered list is open, and a press on its second row
    // must still choose that row.
    run("resize 1920 1080");
    press("clip2");
    EXPECT_EQ(text("state_text"), "Northwest Territories");

    fill("bCountry", "usa");
    wait(2s);
    EXPECT_EQ(text("clip1.line1"), "United States [US]");
    run("resize 1080 1920");
    EXPECT_FALSE(isVisible("messageClip.clip1"));
    // Closing the list without a choice keeps the old country and with it the state, although the
    // search had already found another country.
    press("longListUp.bClose");
    EXPECT_EQ(text("state_text"), "Northwest Territories");

    pick("bCountry", "fra");
    EXPECT_EQ(text("state_text"), "");
    // With no states to offer, the press opens no list and the form stays in front.
    press("bState");
    EXPECT_EQ(dialog(), "registerNewEmail");
}

TEST_F(RegistrationTest, AFailureLeavesTheFormReadyForAnotherTry)
{
    launchToMainScreen();
    pressInAccountPage("bRegister");
    fillForm("zoe@sea.example");
    const auto expectFailure = [this] {
        press("bCreateAccount");
        EXPECT_EQ(error(), "Could not complete registration");
        EXPECT_FALSE(isBusy());
        EXPECT_EQ(state("indicator").toString(), "off");
    };
    // Besides text that is no JSON, these are JSON values that are no object, and an object whose
    // message is not a string.
    for (const char *body : {"", "<html>", "null", "[1]", R"({"val": true, "message": {}})"}) {
        SCOPED_TRACE(body);
        service.answer(Route::Register, body, 1);
        expectFailure();
    }
    service.fail(Route::Register, 500, 1);
    expectFailure();

    // Nothing is filled in again, so success shows that the fields and the captcha-free path
    // survived all six failures.
    press("bCreateAccount");
    EXPECT_EQ(dialog(), "registerSuccessful");
}

using RecoveryTest = FormScenario;

TEST_F(RecoveryTest, KeepsTheAddressThroughFailuresAndSendsItOnEnter)
{
    const QString address = demo.email;
    launchToMainScreen();
    pressInAccountPage("bLoginLogout");
    press("bForgotPassword");
    fill("bEmail", address);
    // The last body, 5, is valid JSON but no object, and must be told like the others.
    for (const char *body : {R"({"status": "error"})", "<html>", "5"}) {
        service.answer(Route::PasswordReset, body, 1);
        press("bSend");
        EXPECT_EQ(error(), "Invalid data") << body;
        EXPECT_FALSE(isBusy());
    }

    press("bBack");
    press("bForgotPassword");
    EXPECT_EQ(text("email_text"), address);
    // The press gives the field the focus, so that Enter reaches it.
    press("bEmail");
    run("key enter");
    wait(500ms);
    EXPECT_EQ(dialog(), "forgotPasswordSuccessful");
    expectSent(Route::PasswordReset, {{"email", address}});
}

TEST_F(RecoveryTest, AFailureAfterLeavingShowsInTheIndicatorAlone)
{
    launchToMainScreen();
    run("open dialog forgotPassword");
    service.fail(Route::PasswordReset);
    press("bEmail");
    run("key enter");
    // The dialog is left before the failure arrives, so no form remains to show it.
    back();
    wait(500ms);
    EXPECT_EQ(state("indicator").toString(), "error");
    EXPECT_EQ(toast(), "");
}

} // namespace
} // namespace pelorin
