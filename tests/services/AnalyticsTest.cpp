/*
 * Checks what the app reports to two analytics services, which the scripted device replaces with
 * recorders of names, values and session state. Live events are recorded only once that service
 * has started, and the session service sends the settings whenever a session opens. Delays run on
 * the device's clock, so the tests step to just before a deadline and then onto it. The last test
 * needs no app and checks the bucket labels alone.
 */
#include "ServicesTest.h"
#include "format/Numbers.h"
#include "platform/linux/LinuxAnalytics.h"
#include "services/analytics/Buckets.h"

namespace pelorin {
namespace {

class AnalyticsTest : public ServicesTest
{
protected:
    // References into the device, which the base class builds first, so they show events recorded
    // after the fixture was made.
    const drive::RecordedEvents &liveEvents = device.liveAnalytics.events;
    const drive::RecordedEvents &sessionEvents = device.sessionAnalytics.events;
};

TEST_F(AnalyticsTest, TheLiveServiceStartsAtItsFirstUseThatSucceeds)
{
    // Neither this call nor the share event sent while the service cannot start leaves a trace:
    // the list at the end holds only app_open and play_track. The share event sent after support
    // is withdrawn is missing from it too.
    analytics().sendMenuAnalytics("help");
    device.liveAnalytics.canInitialise = false;
    analytics().sendShareAnalytics();
    EXPECT_TRUE(liveEvents.names.isEmpty());

    device.liveAnalytics.canInitialise = true;
    analytics().live.setUserPropertiesFirebase(true);
    analytics().sendMenuAnalytics("playtrack");
    EXPECT_EQ(device.liveAnalytics.userProperties["login"], "true");

    device.liveAnalytics.supported = false;
    analytics().sendShareAnalytics();
    EXPECT_EQ(liveEvents.names, (QStringList{"app_open", "play_track"}));
    EXPECT_TRUE(sessionEvents.names.isEmpty());
}

TEST_F(AnalyticsTest, LinksAreRecordedHalfASecondLaterOnceTheLiveServiceRuns)
{
    // This link comes before the live service runs and is not made up for later, so the lists
    // below begin with app_open and then the first link.
    device.links.receive("https://early.example");
    analytics().live.setUserPropertiesFirebase(true);
    device.links.receive("https://first.example");
    device.wait(499ms);
    EXPECT_EQ(liveEvents.names, QStringList{"app_open"});
    device.wait(1ms);

    // With the counter at 2 a link gives intent_url alone; the first link, received before this,
    // gave intent_url_first_open as well.
    app->core.carried.launchcounter = 2;
    device.links.receive("https://second.example");
    device.wait(500ms);
    EXPECT_EQ(liveEvents.names,
              (QStringList{"app_open", "intent_url", "intent_url_first_open", "intent_url"}));
    EXPECT_EQ(liveEvents.latest["intent_url_first_open"]["Source"].toString(), "https://first.example");
}

TEST_F(AnalyticsTest, ALinkOnTheCommandLineArrivesOnce)
{
    CommandLineLink link("https://launch.example");
    LiveAnalytics live(device.liveAnalytics, link, log());
    QStringList received;
    QObject::connect(&live, &LiveAnalytics::linkReceived,
                     [&](const QString &address) { received << address; });
    live.initFirebaseAnalytics();
    // A second start must not announce the launch link again.
    live.initFirebaseAnalytics();
    EXPECT_EQ(received, QStringList{"https://launch.example"});
}

TEST_F(AnalyticsTest, ASessionOpensWithTheSettingsAndAgainAfterEachReturn)
{
    // Everything up to initAnalytics has to be in place before it, because opening the session is
    // what sends the settings.
    app->core.units.unitDistance = DistanceUnit::Miles;
    app->core.positions.lastgpspos = gravlo::Location{37.123456, 23.5};
    app->services.usage.addSettingsSource([] { return QVariantMap{{"ship9", true}}; });
    analytics().loginData = [] { return Analytics::LoginData{.loginuserid = "1"}; };
    analytics().session.initAnalytics();
    EXPECT_EQ(sessionEvents.names.size(), 12);
    EXPECT_EQ(sessionEvents.latest["settings_units"]["unitDistance"].toString(), "miles");
    // The event carries the latitude rounded to four decimals, 37.123456 becoming 37.1235, while
    // the location handed to the service below keeps all its digits.
    EXPECT_EQ(sessionEvents.latest["settings_position"]["curlat"].toDouble(), 37.1235);
    EXPECT_EQ(sessionEvents.latest["settings_vessel_filters"], (QVariantMap{{"Yachts", true}}));
    EXPECT_EQ(sessionEvents.latest["settings_performance"]["distantDisplay"].toString(), "vessels");
    EXPECT_EQ(device.sessionAnalytics.location, (QList{37.123456, 23.5, 0.0}));

    dismissWizard();
    app->core.global.countTiles = 7;
    device.lifecycle.deactivate();
    EXPECT_EQ(sessionEvents.latest["appUsageDistribution"]["countTiles_Distribution"].toString(), "5-10");
    device.lifecycle.activate();
    device.wait(499ms);
    // The session does not reopen at once on return: 499 ms after activation it is still closed,
    // and a second later it is open.
    EXPECT_FALSE(device.sessionAnalytics.isInSession);
    device.wait(1s);
    EXPECT_TRUE(device.sessionAnalytics.isInSession);
    EXPECT_EQ(sessionEvents.names.last(), "loginData");
    EXPECT_EQ(device.sessionAnalytics.userId, "c4ca4238a0b923820dcc509a6f75849b");
}

TEST_F(AnalyticsTest, ServerErrorsAreForgottenInTheBackgroundUnlessReporting)
{
    for (const bool isvesksending : {true, false}) {
        app->services.usage.reporting = [=] { return UsageAnalytics::Reporting{isvesksending}; };
        app->core.host.loaderIOErrorHandlerSilent();
        device.lifecycle.deactivate();
        device.lifecycle.activate();
        // In the second pass 0 shows that the error kept from the first pass is dropped along with
        // the new one.
        EXPECT_EQ(app->core.host.serverErrosCountForAnalytics, isvesksending ? 1 : 0);
    }
}

TEST(Buckets, HoldTheirLowerEdge)
{
    // A value on an edge belongs to the bucket above it, so 1 gives "1-5" and not "0-1", and the
    // last edge, 10, already gives ">10". Zero has a label of its own, and a value that is not a
    // number gives an empty one.
    const std::pair<double, QString> values[]{
        {0, "0"}, {0.5, "0-1"}, {1, "1-5"}, {10, ">10"}, {notANumber, ""}};
    for (const auto &[value, bucket] : values)
        EXPECT_EQ(bucketValues(value, {0, 1, 5, 10}), bucket);
    EXPECT_EQ(bucketValues(0, {2, 5}), "less than 2");

    const std::pair<Millis, QString> durations[]{{9999ms, "less than 10 seconds"},
                                                 {1min, "1-2 minutes"},
                                                 {599s, "9-10 minutes"},
                                                 {10min, "10-15 minutes"},
                                                 {1h, "more than an hour"}};
    for (const auto &[elapsed, bucket] : durations)
        EXPECT_EQ(bucketDuration(elapsed), bucket);
}

} // namespace
} // namespace pelorin
