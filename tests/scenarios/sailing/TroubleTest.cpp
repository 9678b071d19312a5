// Reporting over land, without a network, and against a service that misbehaves.

#include "drive/device/ScriptedDevice.h"
#include "support/Sailing.h"

#include <QBuffer>
#include <QCoreApplication>

namespace pelorin {
namespace {

// Sets the place before the launch, so the app has it from its first moment; each test then calls
// fix() or sail() to bring fixes in.
struct TroubleTest : Sailing {
    void startAt(standin::Place place)
    {
        position = place;
        launchReady();
        startReporting();
    }
};

TEST_F(TroubleTest, OverLandCountsDownAndStopsAndANotificationResumes)
{
    startAt(standin::onLand);
    fix();
    EXPECT_EQ(text("text_counter"), "in 60 seconds");
    run("event deactivate");
    // 59 of the 60 seconds pass in the background, so the text reaches "in 1 second" with
    // reporting still on. The next 3 seconds take the countdown past its end, and only then does
    // reporting stop.
    wait(59s);
    EXPECT_EQ(text("text_counter"), "in 1 second");
    EXPECT_EQ(state("reporting"), true);
    wait(3s);
    EXPECT_EQ(dialog(), "overLand1");
    EXPECT_EQ(state("reporting"), false);
    EXPECT_EQ(notifications(), QStringList("Seems you are sailing over land - Tap to resume broadcasting"));

    run("notification tap");
    EXPECT_EQ(state("reporting"), true);
    EXPECT_EQ(dialog(), "off");
    // The stop ended the first voyage, so resuming opens a second one instead of adding to the
    // first.
    EXPECT_EQ(state("voyages").toArray().size(), 2);
}

TEST_F(TroubleTest, WaterOrTheSkipperEndsTheCountdown)
{
    startAt(standin::onLand);
    fix();
    position = standin::atSea;
    fix();
    EXPECT_EQ(dialog(), "off");

    position = standin::onLand;
    fix();
    tap("bContinueAnyway");
    // Two minutes are twice the countdown of 60 seconds. Had the tap not ended it, reporting would
    // be off by now.
    wait(2min);
    EXPECT_EQ(state("reporting"), true);
}

TEST_F(TroubleTest, PictureTooSmallToJudgeIsNotLand)
{
    QImage black(55, 100, QImage::Format_RGB32);
    black.fill(Qt::black);
    QBuffer png;
    black.save(&png, "PNG");
    service.answer(Route::OverWater, png.data());
    startAt(standin::onLand);
    fix();
    // The place is still on land and the picture was asked for once, so the closed dialog comes
    // from the picture itself and not from a check that never ran.
    EXPECT_EQ(service.count(Route::OverWater), 1);
    EXPECT_EQ(dialog(), "off");
}

TEST_F(TroubleTest, ReservedDestinationsServeTrialsAshore)
{
    storeDestination("qzvo");
    startAt(standin::onLand);
    fix(1500);
    EXPECT_EQ(service.count(Route::Static), 1);
    EXPECT_EQ(dialog(), "off");

    storeDestination("qzvo3");
    startAt(standin::onLand);
    sail(1min);
    EXPECT_EQ(service.backend.positionReports.value(0)["lat"], 36.0012);
}

TEST_F(TroubleTest, ExpiredSessionIsRepairedWhileReportingGoesOn)
{
    startAt(standin::atSea);
    sail(1min);
    service.expireSessions();
    sail(65s);
    EXPECT_EQ(state("status"), "Error sending - User is not logged in");

    sail(65s);
    EXPECT_EQ(state("status"), "Success - position sent");
    EXPECT_EQ(state("panel"), "sending");
    EXPECT_EQ(state("voyages").toArray().size(), 1);
    // Reports fall due about once a minute: the first succeeds, the second is refused and the
    // third succeeds. The refused one still counts as a point of the same voyage, and it is not
    // sent again, which would make four requests.
    EXPECT_EQ(voyage()["points"], 3);
    EXPECT_EQ(service.count(Route::Position), 3);
}

TEST_F(TroubleTest, StartWhoseSessionIsRepairedTwiceOpensOneVoyage)
{
    launchReady();
    // The first two session checks fail, which costs two logouts before the start gets through.
    // The start must still be carried out once only, hence the single voyage below.
    service.answer(Route::SessionCheck, R"({"result":"error"})", 2);
    tapStart();
    wait(5s);
    EXPECT_EQ(service.count(Route::Logout), 2);
    EXPECT_EQ(dialog(), "sailingStartedWarning");
    tap("messageClip.bClose");
    fix();
    sail(3min);

    ASSERT_EQ(state("voyages").toArray().size(), 1);
    EXPECT_EQ(voyage()["points"], service.count(Route::Position));
}

TEST_F(TroubleTest, StartTurnedBackBeforeReportingBeganOpensNoVoyage)
{
    launchReady();
    service.answer(Route::SessionCheck, R"({"result":"error"})");
    // The login fails as well as the session check, so the session cannot be repaired and the
    // start is given up.
    service.answer(Route::Login, R"({"val":"error"})");
    tapStart();
    sail(1min);
    EXPECT_EQ(state("reporting"), false);
    EXPECT_EQ(state("voyages").toArray(), QJsonArray());
}

TEST_F(TroubleTest, OutageInTheBackgroundWarnsAndLosesNoPoint)
{
    startAt(standin::atSea);
    sail(1min);
    tap("bPositionInfo");
    run("event deactivate");
    service.drop(Route::Position, 1);
    sail(65s);
    EXPECT_EQ(state("status"), "Error - could not send");
    wait(1s);
    EXPECT_EQ(dialog(), "couldNotSendVesk");
    run("event activate");
    EXPECT_EQ(state("keepAwake"), false);

    sail(1min);
    EXPECT_EQ(dialog(), "veskPosition");
    EXPECT_EQ(toast(), "Broadcasting restored");
    // Two of three points reached the service. The dropped one stays in the voyage, which is why
    // its points are 3 and not 2.
    EXPECT_EQ(text("positions_text"), "2 / 3");
    EXPECT_EQ(voyage()["points"], 3);
    EXPECT_EQ(service.count(Route::Position), 3) << "a lost report is not sent again";
}

TEST_F(TroubleTest, WarningComesWhenNoReportHasSucceededForLong)
{
    startAt(standin::atSea);
    sail(1min);
    run("event deactivate");
    service.answer(Route::Position, R"({"status":"error","message":"No"})");
    // 1255 seconds without a success are not yet enough; the 5 seconds after them make 1260, or 21
    // minutes, and bring the notification. This pins the limit to a window of five seconds.
    sail(1255s);
    EXPECT_FALSE(notifications().contains("Tap to resume broadcasting"));
    sail(5s);
    EXPECT_EQ(notifications(), QStringList("Tap to resume broadcasting"));
}

TEST_F(TroubleTest, FailingForcedStaticReportHoldsPositionsBack)
{
    // Twenty static reports fail. Positions wait for the first that succeeds, so the count ends at
    // 21 static reports, 20 failed and one good, and a single position.
    service.fail(Route::Static, 500, 20);
    startAt(standin::atSea);
    sail(100s);
    EXPECT_EQ(state("status"), "Error - could not send static");
    EXPECT_EQ(service.count(Route::Position), 0);
    sail(10s);
    EXPECT_EQ(service.count(Route::Static), 21);
    EXPECT_EQ(service.count(Route::Position), 1);
}

TEST_F(TroubleTest, EachKindOfAnswerHasItsStatus)
{
    // An empty or null body changes nothing, so the status stays at sending. A body that is not
    // JSON is an error, and a message that is no string leaves the text after the dash empty. JSON
    // without an error status passes as success, even an array.
    const std::pair<QByteArray, const char *> cases[]{
        {"", "Sending position..."},
        {"null", "Sending position..."},
        {"<html>", "Error - could not send"},
        {R"({"status":"error","message":{}})", "Error sending - "},
        {R"({"status":"queued"})", "Success - position sent"},
        {"[5]", "Success - position sent"},
    };
    startAt(standin::atSea);
    for (const auto &[body, status] : cases) {
        service.answer(Route::Position, body);
        sail(65s);
        EXPECT_EQ(state("status"), QLatin1String(status)) << body.constData();
    }
}

TEST_F(TroubleTest, AnswerAfterTheStopAnnouncesNothing)
{
    startAt(standin::atSea);
    // Stops five seconds short of the first report, so that the stall is in place when the report
    // goes out and its answer is still pending at the tap on stop.
    sail(55s);
    device().setPatience(300ms);
    service.stall(Route::Position);
    sail(5s);
    tap("bStop");
    service.release(Route::Position);
    while (!device().http.inFlight().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Proves that the late answer was handled. Without this the empty list of notifications would
    // also fit an answer that never came.
    ASSERT_EQ(state("status"), "Success - position sent");
    EXPECT_EQ(notifications(), QStringList());
}

} // namespace
} // namespace pelorin
