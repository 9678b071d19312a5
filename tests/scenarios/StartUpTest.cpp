/*
 * Tests the start: the configuration request and its retries, the installation id sent with it,
 * and when options reach storage. A scripted service decides how requests end, and the tests count
 * them or read the last one's query. What the app has saved is read through a second Storage on
 * the same folder, so values held only in memory do not count.
 */
#include "drive/device/ScriptedDevice.h"
#include "support/Scenario.h"

namespace pelorin {
namespace {

class StartUp : public Scenario
{
protected:
    bool hasStarted() { return state("started").toBool(); }
    qsizetype requests() { return service.count(Route::Configuration); }
    QString sentInstallId() { return service.last(Route::Configuration).query["installid"]; }

    /// As the next launch would find it.
    QJsonValue stored(const QString &key)
    {
        Storage storage(options.dataDir);
        storage.load();
        return storage.option(key);
    }
};

TEST_F(StartUp, RetriesOnItsScheduleAndStartsAtTheFirstAnswer)
{
    service.fail(Route::Configuration);
    launch();
    // Nothing listens to the lifecycle yet, so this holds no retry back.
    run("event deactivate");

    for (int failures = 1; failures <= 22; ++failures) {
        // Ten retries come 500 ms apart, ten more at 5 s, and later ones at 60 s. Stopping 1 ms
        // short shows that none comes early.
        wait((failures <= 10 ? 500ms : failures <= 20 ? 5s : 60s) - 1ms);
        // The launch itself makes the first request, so the count equals the number of failures
        // until the next retry.
        ASSERT_EQ(requests(), failures);
        wait(1ms);
        ASSERT_EQ(requests(), failures + 1);
    }
    EXPECT_FALSE(hasStarted());
    EXPECT_TRUE(stored("installid").isUndefined());

    service.restore(Route::Configuration);
    wait(60s);
    EXPECT_TRUE(hasStarted());
    wait(10min);
    // The loop ends at 23 requests and the answered one is the 24th; ten more minutes must add
    // none.
    EXPECT_EQ(requests(), 24);
}

TEST_F(StartUp, AnyJsonAndAnEmptyBodyAreAnswersButAnErrorPageIsNot)
{
    for (const QByteArray body :
         {"", "null", "5", "[1]", R"({"challenge": {}, "mapproviders": [], "cfn": 1})"}) {
        service.answer(Route::Configuration, body);
        launch();
        EXPECT_TRUE(hasStarted()) << body.constData();
    }

    service.answer(Route::Configuration, "<html>Please log in to the marina's network</html>", 1);
    launch();
    EXPECT_FALSE(hasStarted());
    // The first retry falls due after 500 ms and gets an answer that starts the app.
    wait(500ms);
    EXPECT_TRUE(hasStarted());
}

TEST_F(StartUp, TheInstallationIdIsMadeOnceAndSurvivesAKill)
{
    launch();
    const QString first = sentInstallId();
    // The id begins with the device's clock in milliseconds, so moving the clock a day on would
    // give a newly made id another beginning.
    EXPECT_TRUE(first.startsWith(QString::number(options.device.now.toMSecsSinceEpoch())));

    options.device.now = options.device.now.addDays(1);
    launch();
    EXPECT_EQ(sentInstallId(), first);
}

TEST_F(StartUp, AStoredEmptyInstallationIdStaysAndIsSent)
{
    {
        Storage storage(options.dataDir, Storage::Durability::Kill);
        storage.load();
        storage.setOption("installid", "");
        storage.commit();
    }
    launch();
    EXPECT_TRUE(hasStarted());
    // Looking up a missing key can give an empty string too, so its presence is checked before its
    // value.
    EXPECT_TRUE(service.last(Route::Configuration).query.contains("installid"));
    EXPECT_EQ(sentInstallId(), "");
    run("event exit");
    EXPECT_EQ(stored("installid"), "");
}

TEST_F(StartUp, TheBatteryIsReadOnTheRefreshTickAndTheModeIsSavedAtAnExitInTheBackground)
{
    launch();
    run("event deactivate");
    run("battery 0.15 not charging");
    wait(2min);
    // No save happens in the background, so the old mode is still stored after two minutes; the
    // exit writes the new one.
    EXPECT_EQ(stored("appMode").toString(), "normal");

    run("event exit");
    EXPECT_EQ(stored("appMode").toString(), "economy");
    EXPECT_FALSE(accepts("state"));
}

TEST_F(StartUp, ActivationReadsTheBatteryAndResumesThePeriodicSave)
{
    launch();
    run("event deactivate");
    run("battery 9 unknown");
    run("event activate");
    // The periodic save comes 30 seconds after activation: at 29 the old mode is still stored, one
    // second later the new one.
    wait(29s);
    EXPECT_EQ(stored("appMode").toString(), "normal");
    wait(1s);
    EXPECT_EQ(stored("appMode").toString(), "economy");
}

} // namespace
} // namespace pelorin
