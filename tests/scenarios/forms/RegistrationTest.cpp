#include "FormsScenario.h"
#include "drive/device/ScriptedDevice.h"

#include <QCoreApplication>

namespace pelorin {
namespace {

class Registration : public FormsScenario
{
protected:
    void registerOpenForm()
    {
        press("fasaDown.bOK");
        // A failed assertion leaves just this helper and not the test that called it.
        ASSERT_EQ(dialog(), "noMMSI");
        press("bYes");
    }

    void registerNew(const QString &name)
    {
        run("open dialog vesselDetails");
        edit("bVesselName", name);
        registerOpenForm();
    }

    void release()
    {
        // Waits until the request has reached the service, lets it go, and then waits until the
        // device has nothing in flight. After that the answer has arrived and the test can look at
        // its effect.
        while (service.stalled(Route::RegisterVessel).isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        service.release(Route::RegisterVessel);
        while (!device().http.inFlight().isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    const QString alba = "ALBA 237012345";
};

TEST_F(Registration, GivesABoatWithoutMmsiANumberToReportUnder)
{
    launchReady();
    run("open dialog selectMyVessel");
    tap("messageClip.longlist");
    type("Wanderer of the Southern Seas");
    press("bRegisterNew");
    registerOpenForm();
    // The name is cut to 20 characters, and the list below shows the shortened form too.
    EXPECT_EQ(service.last(Route::RegisterVessel).body, R"([{"flag":"","shipname":"Wanderer of the Sout"}])");
    ASSERT_EQ(dialog(), "boatRegistered");
    wait(6s);
    press("bOK");
    EXPECT_EQ(dialog(), "myVessels");
    EXPECT_EQ(vessels(), (QStringList{alba, "Wanderer of the Sout 941000001*"}));

    startReporting();
    EXPECT_EQ(lastStatic().value("mmsi"), "941000001");
    EXPECT_GE(service.count(Route::Static), 3);
}

TEST_F(Registration, NoFailureSavesTheBoatAndTryingAgainDoes)
{
    launchReady();
    run("open dialog myVessels");
    press("bEdit");
    edit("bMMSI", "");
    service.fail(Route::RegisterVessel);
    registerOpenForm();
    // Neither an empty body, nor broken or unexpected JSON, nor a number that is a bare 1, an
    // empty text or an object may pass for a registration. The dialog must come back each time,
    // since the next round presses its button.
    for (const char *answer :
         {"", "<html>", "null", "{}", R"([{"mmsi":1}])", R"({"mmsi":""})", R"({"mmsi":{}})"}) {
        service.answer(Route::RegisterVessel, answer);
        press("bTryAgain");
        ASSERT_EQ(dialog(), "couldNotRegisterMMSI") << answer;
    }
    EXPECT_EQ(vessels(), QStringList{alba + u'*'});

    service.restore(Route::RegisterVessel);
    // Reading the list closed the dialog of the failure. The boat from the form is still waiting,
    // so a new attempt gives it its number.
    run("open dialog couldNotRegisterMMSI");
    press("bTryAgain");
    EXPECT_EQ(vessels(), QStringList{"ALBA 941000001*"});
}

TEST_F(Registration, ALateAnswerLeavesTheVesselAloneThatWasSelectedMeanwhile)
{
    service.stall(Route::RegisterVessel);
    launchReady();
    registerNew("BORA");
    EXPECT_EQ(dialog(), "registering");
    wait(5s);
    EXPECT_EQ(dialog(), "off");
    // Selects the other vessel and opens its form while the request is still held, so the answer
    // meets a different vessel on the screen. It must go to BORA and leave ALBA as it was.
    run("open dialog myVessels");
    press("clip1");
    press("bEdit");

    release();
    EXPECT_EQ(dialog(), "boatRegistered");
    EXPECT_EQ(vessels(), (QStringList{alba, "BORA 941000001*"}));
}

class Import : public Registration
{
protected:
    void SetUp() override
    {
        // Mixes the forms a value can take: numbers, numbers as text, an escaped name and a width
        // that is no number. The draught is in tenths, so 25 appears as 2.5, and the width falls
        // back to 0.
        service.backend.account(demo.email)->vessels = {QJsonObject{{"MMSI", 240000002},
                                                                    {"SHIPNAME", "C%C3%A9%20%2C"},
                                                                    {"SHIPTYPE", "37"},
                                                                    {"CALLSIGN", "SV2"},
                                                                    {"LENGTH", "11.5"},
                                                                    {"WIDTH", "wide"},
                                                                    {"DRAUGHT", 25}}};
    }

    /// Starts the app anew, and lets it sign in by itself.
    void signInAgain()
    {
        relaunch();
        wait(3s);
    }

    // The accent and the space are decoded, but the escaped comma stays as %2C.
    const QString imported = QStringLiteral("Cé %2C 240000002");
};

TEST_F(Import, TakesTheAccountsVesselOnceForAUser)
{
    launch();
    wait(1s);
    signIn();
    EXPECT_EQ(shown("text_profile"), "Your profile is 66% completed");
    press("bStep3");
    EXPECT_EQ(shown("draught_text"), "2.5");
    EXPECT_EQ(vessels(), QStringList{imported + u'*'});
    press("bEdit");
    EXPECT_EQ(segment("bMotorBoat"), "on");
    EXPECT_EQ(shown("callsign_text"), "SV2");
    EXPECT_EQ(shown("lengthwidth_text"), "11.5m x 0m");

    signInAgain();
    // The relaunch signs in again but does not ask for the vessel a second time.
    EXPECT_EQ(service.count(Route::AccountVessel), 1);
}

TEST_F(Import, NeitherReplacesNorTakesThePlaceOfABoatThatWaitsForItsLogin)
{
    launch();
    wait(1s);
    // Nobody is signed in yet, so the registration stops at the login and goes on after it. The
    // import happens at the same login and must not take the selection from BORA.
    registerNew("BORA");
    ASSERT_EQ(dialog(), "login");
    signIn();
    EXPECT_EQ(dialog(), "boatRegistered");
    press("bOK");
    EXPECT_EQ(dialog(), "veskSetup");
    EXPECT_EQ(vessels(), (QStringList{imported, "BORA 941000001*"}));
}

TEST_F(Import, DoesNotRedirectAnOpenForm)
{
    service.answer(Route::AccountVessel, "not JSON", 1);
    launchReady();
    // The first answer was useless, so the vessel is still to come after this launch. There is no
    // wait here, so that it can arrive while the form is open. The new name must go to the vessel
    // being edited, not to the imported one.
    relaunch();
    run("open dialog myVessels");
    press("bEdit");
    edit("bVesselName", "BORA");
    press("fasaDown.bOK");
    EXPECT_EQ(vessels(), (QStringList{"BORA 237012345*", imported}));
}

class UselessImport : public Import, public testing::WithParamInterface<const char *>
{
};

// A failed request does not count as answered, so the next start asks again. The useless answer
// does count, and the third start asks no more: two requests in all.
TEST_P(UselessImport, AddsNothingAndCountsAsAnswered)
{
    service.fail(Route::AccountVessel);
    launchReady();
    service.answer(Route::AccountVessel, GetParam());
    signInAgain();
    signInAgain();
    EXPECT_EQ(service.count(Route::AccountVessel), 2);
    EXPECT_EQ(vessels(), QStringList{alba + u'*'});
}

INSTANTIATE_TEST_SUITE_P(Answers, UselessImport,
                         testing::Values("null", "[7]", R"([{"SHIPNAME":"A%2","MMSI":1}])",
                                         R"([{"SHIPNAME":"A%FF","MMSI":1}])",
                                         R"([{"SHIPNAME":"AL%42A","MMSI":1}])",
                                         R"([{"SHIPNAME":"BORA","MMSI":237012345}])"));

class JunkImport : public Import, public testing::WithParamInterface<const char *>
{
};

// Here the vessel is taken over without its bad values, so that one of them cannot stop the
// reports later. The type is sent as an empty text.
TEST_P(JunkImport, LeavesOutWhatIsNoValueOfItsKindAndEveryReportGoesOut)
{
    service.answer(Route::AccountVessel, GetParam());
    launch();
    wait(1s);
    signIn();
    ASSERT_EQ(vessels().size(), 1);
    setDestination("Piraeus");
    startReporting();
    EXPECT_GT(service.count(Route::Position), 0);
    EXPECT_EQ(lastStatic()["type"].toString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, JunkImport,
    testing::Values(
        R"([{"MMSI":"NaN","SHIPNAME":"NaN","IMO":"NaN","CALLSIGN":"NaN","SHIPTYPE":"NaN","LENGTH":"NaN",)"
        R"("WIDTH":"NaN","DRAUGHT":"NaN"}])",
        R"([{"MMSI":{},"SHIPNAME":"JUNK","IMO":[7],"CALLSIGN":true,"SHIPTYPE":-37,"LENGTH":-1e300,)"
        R"("WIDTH":1e300,"DRAUGHT":1e300}])",
        R"([{"MMSI":"2400\ud83d","SHIPNAME":"A%F0%9F%9A%A2\ud83d","IMO":"9\ud83d","CALLSIGN":"SV\udea2",)"
        R"("SHIPTYPE":"x\ud83d","LENGTH":"4e2","WIDTH":100.5,"DRAUGHT":"12e1"}])"));

} // namespace
} // namespace pelorin
