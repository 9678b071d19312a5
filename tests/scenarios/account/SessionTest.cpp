#include "app/AppMain.h"
#include "drive/device/ScriptedDevice.h"
#include "platform/BuildSettings.h"
#include "support/SignIn.h"

namespace pelorin {
namespace {

class SessionTest : public SignInScenario
{
protected:
    void SetUp() override
    {
        launchToMainScreen();
        QObject::connect(&session(), &WebSession::startVeskDue, [this] { ++starts; });
    }

    WebSession &session() { return app().account.session; }
    const AccountServices::Flags &flags() { return app().account.accountServices.flags(); }

    void stayAway(Millis time)
    {
        service.clearRequests();
        run("event deactivate");
        wait(time);
        run("event activate");
        wait(5s);
    }

    int starts = 0;
};

TEST_F(SessionTest, TheCheckOnComingBackDependsOnTheTimeAway)
{
    signIn();
    stayAway(10min);
    EXPECT_EQ(service.count(Route::SessionCheck), 0);
    stayAway(11min);
    EXPECT_EQ(service.count(Route::SessionCheck), 1);
    EXPECT_EQ(service.count(Route::Services), 0);
    stayAway(6h + 1min);
    EXPECT_EQ(service.count(Route::Services), 1);
    EXPECT_EQ(service.count(Route::Configuration), 1);
    EXPECT_FALSE(service.last(Route::Configuration).query.contains("login_call"));
}

TEST_F(SessionTest, TheLightCheckRepairsALostSessionUnlessLoginsNeedACaptcha)
{
    signIn();
    service.expireSessions();
    service.backend.configuration["loginHasCaptcha"] = 1;
    stayAway(11min);
    EXPECT_EQ(service.count(Route::Logout), 1);
    EXPECT_EQ(service.backend.sessions.size(), 1);

    // The repair has fetched the new configuration.
    service.expireSessions();
    stayAway(11min);
    EXPECT_EQ(service.count(Route::SessionCheck), 1);
    EXPECT_EQ(service.count(Route::Logout), 0);
}

TEST_F(SessionTest, RepairsEndAtTheTenthFailedCheck)
{
    const QList<QByteArray> answers{"", "<html>", "null", "[]", R"({"result":1})"};
    service.answerBy(Route::SessionCheck, [&](const standin::Request &) {
        return standin::Answer{answers[service.count(Route::SessionCheck) % answers.size()]};
    });
    signIn();
    wait(20s);
    EXPECT_EQ(service.count(Route::SessionCheck), 10);
    EXPECT_EQ(service.count(Route::Logout), 9);
    EXPECT_TRUE(isSignedIn());
}

TEST_F(SessionTest, AStartWaitsForTheLoginOrTheRepairButNotForTheNetwork)
{
    session().checkLoginVesk();
    EXPECT_EQ(dialog(), "login");
    logIn(demo.email, demo.password);
    wait(1s);
    EXPECT_EQ(starts, 0);
    wait(200ms);
    EXPECT_EQ(starts, 1);

    session().checkLoginVesk();
    wait(1ms);
    EXPECT_EQ(starts, 2);

    service.fail(Route::SessionCheck, 503, 1);
    session().checkLoginVesk();
    wait(5s);
    EXPECT_EQ(starts, 2);

    service.expireSessions();
    session().checkLoginVesk();
    wait(5s);
    EXPECT_EQ(service.count(Route::Login), 2);
    EXPECT_EQ(starts, 3);
}

TEST_F(SessionTest, OverlappingRepairsEndSignedInEvenWithoutRememberMe)
{
    run("open dialog login");
    tap("bRememberMe");
    signIn();
    session().restartLogin();
    wait(300ms);
    session().restartLogin();
    wait(5s);
    EXPECT_EQ(service.count(Route::Login), 2);
    EXPECT_TRUE(isSignedIn());
}

TEST_F(SessionTest, TheUsersLogoutIsFinalWhateverRepairWasAskedFor)
{
    signIn();
    session().restartLogin();
    session().doLogoutNew();
    session().restartLogin();
    wait(1s);
    EXPECT_FALSE(isSignedIn());
    EXPECT_EQ(toast(), "You are now logged out");
    EXPECT_TRUE(service.backend.sessions.isEmpty());

    relaunch();
    wait(5s);
    EXPECT_EQ(service.count(Route::Login), 1);
    run("open dialog login");
    EXPECT_EQ(text("messageClip.email_text"), demo.email);
}

TEST_F(SessionTest, ALogoutForgetsCredentialsThatAreNotToBeRemembered)
{
    run("open dialog login");
    tap("bRememberMe");
    signIn();
    EXPECT_FALSE(device().credentials.entries().isEmpty());
    session().doLogoutNew();
    wait(1s);
    EXPECT_TRUE(device().credentials.entries().isEmpty());
    run("open dialog login");
    EXPECT_EQ(text("messageClip.email_text") + text("messageClip.password_text"), "");
}

TEST_F(SessionTest, AFailedLogoutLeavesASessionThatCanStillBeRepaired)
{
    signIn();
    service.fail(Route::Logout, 500, 1);
    session().doLogoutNew();
    wait(1s);
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(toast(), "Logout unsuccessful");

    session().restartLogin();
    wait(1s);
    EXPECT_EQ(service.count(Route::Login), 2);
}

TEST_F(SessionTest, EachEntitlementIsReadOnItsOwnAndALogoutClearsThem)
{
    QJsonObject &granted = service.backend.account(demo.email)->services;
    QJsonArray intervals = QJsonArray::fromVariantList(QVariantList(19, 1));
    granted = {{"PelorinPlus", true}, {"DensityService", QJsonArray{true}}, {"VesselNotesService", true}};
    granted["WindForecastIntervals"] = intervals;
    signIn();
    EXPECT_TRUE(flags().service_nautical && flags().service_vessel_notes);
    EXPECT_FALSE(flags().service_density || flags().service_weather_extended);

    intervals.append(1);
    granted["WindForecastIntervals"] = intervals;
    session().refreshLogin();
    wait(1s);
    EXPECT_TRUE(flags().service_weather_extended);

    session().doLogoutNew();
    wait(1s);
    EXPECT_FALSE(flags().service_nautical);
}

TEST_F(SessionTest, APlanGrantsNothingUntilTheServicesSaySo)
{
    service.backend.account(demo.email)->plan = BuildSettings().satelliteProfessionalPlan;
    service.fail(Route::Services);
    signIn();
    EXPECT_FALSE(flags().service_nautical || flags().service_voyage_forecasts
                 || flags().service_weather_extended);
}

TEST_F(SessionTest, TheServicesAreRetriedTenTimesQuicklyAndTenTimesSlowly)
{
    service.answerBy(Route::Services, [this](const standin::Request &) {
        return standin::Answer{"<html>", service.count(Route::Services) % 2 ? 500 : 200};
    });
    logIn(demo.email, demo.password);
    wait(9s);
    EXPECT_EQ(service.count(Route::Services), 11);
    wait(5min);
    EXPECT_EQ(service.count(Route::Services), 21);
}

TEST_F(SessionTest, ServicesWithoutAUserForceThreeLoginsAndAreThenTaken)
{
    service.answer(Route::Services, R"({"options":[],"services":{"DensityService":true}})");
    signIn();
    EXPECT_EQ(service.count(Route::Logout), 3);
    EXPECT_TRUE(isSignedIn());
    EXPECT_TRUE(flags().service_density);
}

} // namespace
} // namespace pelorin
