/*
 * Follows the setup wizard from the first launch until the panel is ready, and checks when it
 * comes back. Its three steps are login, vessel and voyage, and the later ones lead to the login
 * until the user has signed in. Closing another dialog brings the wizard back, unless the user has
 * dismissed it, the app is offline or the setup is complete.
 */
#include "FormsScenario.h"

namespace pelorin {
namespace {

using Wizard = FormsScenario;

TEST_F(Wizard, LeadsFromTheFirstLaunchToReady)
{
    launch();
    // The wizard opens about a second after the launch: not yet at 900 ms, but by 1100 ms.
    wait(900ms);
    EXPECT_EQ(dialog(), "off");
    wait(200ms);
    ASSERT_EQ(dialog(), "veskSetup");
    EXPECT_EQ(segment("bStep1.setupLoginClip"), "setup");

    press("bStep1");
    ASSERT_EQ(dialog(), "login");
    signIn();
    ASSERT_EQ(dialog(), "veskSetup");
    EXPECT_EQ(shown("text_profile"), "Your profile is 33% completed");
    EXPECT_EQ(segment("bStep1"), "on");
    // A finished step stays where it is when pressed.
    press("bStep1");
    EXPECT_EQ(dialog(), "veskSetup");

    press("bStep2");
    ASSERT_EQ(dialog(), "selectMyVessel");
    // The text typed here becomes the name of the new vessel, without its apostrophe.
    type("Alba's");
    press("bRegisterNew");
    EXPECT_EQ(shown("name_text"), "Albas");
    edit("bMMSI", "237012345");
    press("bRole");
    EXPECT_EQ(dialog(), "veskSetup") << "under the picker";
    back();
    press("fasaDown.bOK");
    EXPECT_EQ(shown("text_profile"), "Your profile is 66% completed");

    press("bStep3");
    press("bStartCruising");
    ASSERT_EQ(dialog(), "voyageDetails") << "there is no destination yet";
    edit("bDestination", "Piraeus");
    EXPECT_EQ(opacity("bStartCruising"), 1);
    press("fasaUp.bClose");
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(state("panel"), "ready");

    relaunch();
    // Well beyond the second after which an unfinished wizard would have opened.
    wait(5s);
    EXPECT_EQ(dialog(), "off");
    tap("veskClip.bStart");
    EXPECT_EQ(shown("vesselname_text"), "Albas");
}

TEST_F(Wizard, ComesBackUntilItIsDismissed)
{
    launch();
    wait(1s);
    // Dismisses the wizard first with its button and then with the back key. Either way it has to
    // stay away when another dialog closes, until bSetup calls it up again.
    for (const bool byKey : {false, true}) {
        for (const QString &laterStep : QStringList{"bStep2", "bStep3"}) {
            press(laterStep);
            EXPECT_EQ(dialog(), "login");
            back();
            ASSERT_EQ(dialog(), "veskSetup");
        }
        byKey ? back() : press("bClose");
        EXPECT_EQ(dialog(), "off");
        run("open dialog voyageDetails");
        back();
        EXPECT_EQ(dialog(), "off");
        tap("veskClip.bSetup");
    }
}

TEST_F(Wizard, OffersTheListWhenVesselsExistButNoneIsSelected)
{
    launchReady();
    run("open dialog vesselDetails");
    // Backing out of a new vessel's form leaves ALBA in the list but not selected, which sends the
    // panel back to setup.
    back();
    EXPECT_EQ(state("panel"), "setup");
    tap("veskClip.bSetup");
    EXPECT_EQ(segment("bStep2.registerSelectClip"), "select");
    press("bStep2");
    press("clip1");
    press("bDone");
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(state("panel"), "ready");
}

TEST_F(Wizard, LetsDialogsCloseWhileOfflineAndReturnsAfterwards)
{
    launch();
    wait(1s);
    service.setOffline(true);
    // The app takes notice of the changed connection at this event.
    run("event network");
    ASSERT_EQ(dialog(), "nointernet");
    back();
    EXPECT_EQ(dialog(), "off");
    tap("veskClip.bSetup");
    EXPECT_EQ(dialog(), "off");

    service.setOffline(false);
    run("event network");
    run("open dialog voyageDetails");
    back();
    // The user never dismissed the wizard, so it returns once the app is online and another dialog
    // closes.
    EXPECT_EQ(dialog(), "veskSetup");
}

} // namespace
} // namespace pelorin
