/*
 * Fills in the dialog that deletes an account and checks what it asks for, what it sends and what
 * happens after each answer. SetUp creates the account, signs in and opens the dialog, so each
 * test starts with an empty form. Each call of submit() returns one toast, and that toast tells
 * which check stopped the form or how the request ended.
 */
#include "FormScenario.h"
#include "drive/device/Hand.h"

namespace pelorin {
namespace {

// Builds the nested name of a form field: "password" becomes "data[user_deletion][password]".
QString member(const QString &name)
{
    return "data[user_deletion][" + name + ']';
}

struct DeletionTest : FormScenario {
    const QString email = "zoe@sea.example";

    void SetUp() override
    {
        service.backend.addAccount(email, awkwardPassword, "Zoe Hara");
        launchToMainScreen();
        logIn(email, awkwardPassword);
        wait(5s);
        pressInAccountPage("bDeleteAccount");
    }

    /// Gives the toast that follows, and lets it go.
    QString submit()
    {
        run("tap messageClip.bSubmit");
        // The toast is read before the wait; the wait keeps it from being taken for the toast of
        // the next submit.
        const QString told = toast();
        wait(3s);
        return told;
    }
};

TEST_F(DeletionTest, AsksForEachMissingThingThenDeletesAndLogsOut)
{
    EXPECT_EQ(text("goodbye_label"), "Zoe Hara, we will miss you!");
    EXPECT_EQ(submit(), "Please select one of the options");
    press("clip2");
    // The second reason has options of its own, so choosing it is not enough and the same message
    // comes again until one of them is picked.
    EXPECT_EQ(submit(), "Please select one of the options");
    EXPECT_FALSE(isVisible("userinputMC"));
    press("clip5");
    EXPECT_EQ(submit(), "Please enter your password");
    fill("passwordMC", "another1");
    EXPECT_EQ(submit(), "Please confirm that you want to delete your account by checking the tickbox");
    press("bOnOffConfirmDelete");
    EXPECT_EQ(submit(), "Wrong Password");
    fill("passwordMC", awkwardPassword);
    EXPECT_EQ(submit(), "Please fill out the form");
    // A wrong password and an empty description are both told before any deletion request goes
    // out.
    EXPECT_EQ(service.count(Route::DeleteAccount), 0);

    fill("userinputMC", "Sold the boat");
    press("bOnOffCustomerSupport");
    EXPECT_EQ(submit(), "Account Deleted Successfully");
    // Reasons and options are sent by index from 0. The second reason is "1"; its options follow
    // it as clips 3 to 5, so clip5 is "2".
    expectSent(Route::DeleteAccount, {{member("reasoning"), "1"},
                                      {member("sub_reasoning"), "2"},
                                      {member("not_interested_reasoning_description"), "Sold the boat"},
                                      {member("reasoning_description"), ""},
                                      {member("password"), awkwardPassword},
                                      {"contactSupport", "on"}});
    EXPECT_EQ(service.backend.account(email), nullptr);
    EXPECT_FALSE(isSignedIn());
    EXPECT_EQ(dialog(), "off");
}

TEST_F(DeletionTest, NoFailureCountsAsADeletion)
{
    const QString failure = "Something went wrong. Couldn't delete account";
    press("clip1");
    fill("passwordMC", awkwardPassword);
    press("bOnOffConfirmDelete");

    // An answer that holds only a busy indicator, a server error and a lost connection must all
    // leave the user signed in, with the form open and still filled for another try.
    service.answer(Route::DeleteAccount, "\n <div id=\"busy-indicator\" style=\"display:block;\"></div>\r\n");
    EXPECT_EQ(submit(), failure);
    service.fail(Route::DeleteAccount, 503);
    EXPECT_EQ(submit(), failure);
    service.drop(Route::DeleteAccount);
    EXPECT_EQ(submit(), failure);
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(dialog(), "deleteAccount");
}

TEST_F(DeletionTest, ANewReasonDropsWhatBelongedToTheOldAndOutlastsTheDialog)
{
    press("clip2");
    press("clip5");
    fill("userinputMC", "Sold the boat");
    // With the three options unfolded under the second reason, clip6 is the third reason, sent as
    // "2".
    press("clip6");
    EXPECT_EQ(text("userinputMC.userinput"), "");
    fill("userinputMC", "No signal");
    fill("passwordMC", awkwardPassword);
    press("bOnOffConfirmDelete");

    const double scrolled = hand().find("messageClip.scrollClipInside").y();
    // Makes sure that the dialog has really scrolled; at 0 the comparison after reopening would
    // prove nothing.
    ASSERT_LT(scrolled, 0);
    back();
    pressInAccountPage("bDeleteAccount");
    EXPECT_EQ(hand().find("messageClip.scrollClipInside").y(), scrolled);

    // Nothing is filled in again, so the reason, the text, the password and the tick have all
    // outlasted the dialog.
    submit();
    expectSent(Route::DeleteAccount,
               {{member("reasoning"), "2"}, {member("went_wrong_description"), "No signal"}});
    // expectSent() reads a missing field as an empty one, so absence has to be asked of the form
    // itself.
    EXPECT_FALSE(service.last(Route::DeleteAccount).form.contains(member("sub_reasoning")));
    EXPECT_FALSE(service.last(Route::DeleteAccount).form.contains("contactSupport"));
}

} // namespace
} // namespace pelorin
