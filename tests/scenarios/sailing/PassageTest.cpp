// Reporting when all goes well.

#include "format/Geodesy.h"
#include "support/ChildProcess.h"
#include "support/Sailing.h"

#include <QFile>

namespace pelorin {
namespace {

// Both lists are references, so they grow as the service receives reports. They bind to a member
// of the base, which is constructed before them.
struct PassageTest : Sailing {
    const QList<QJsonObject> &positions = service.backend.positionReports;
    const QList<QJsonObject> &statics = service.backend.staticReports;
};

TEST_F(PassageTest, TwoHoursKeepTheCadenceAndEveryReportIsAPoint)
{
    // Has to be set before the start, so that the whole passage begins here.
    position = {36, 20};
    launchReady();
    startReporting();
    sail(2h);

    // A report goes with the first fix after its interval: every 65 s, and every 605 s.
    EXPECT_EQ(positions.size(), 110);
    // One static report goes with the first fix, and 7200 s / 605 s gives 11 more. Positions have
    // no such extra one: 7200 / 65 gives 110.
    EXPECT_EQ(statics.size(), 12);
    // At the start, and then after every 38 fixes, which is just over 500 m.
    EXPECT_EQ(service.count(Route::OverWater), 38);
    EXPECT_EQ(voyage()["name"], "Piraeus, 5 Mar 2024");
    EXPECT_EQ(voyage()["points"], 110);
    // 110 points make 109 legs of 65 s, or 7085 s, and 10.14 nautical miles in that time is about
    // 5.15 knots.
    EXPECT_NEAR(voyage()["distance"].toDouble(), 10.14, 0.01);
    EXPECT_EQ(text("veskInfoClip.text2"), "Static sent: 12/12 - Positions sent: 110/110");
}

TEST_F(PassageTest, ReportsHoldTheVesselTheVoyageAndTheFix)
{
    launchReady();
    startReporting();
    sail(1min);

    // Takes the report by value, so the recorded one keeps the two fields that differ from run to
    // run.
    const auto withoutStamp = [](QJsonObject report) {
        report.remove("auth");
        report.remove("time");
        return report;
    };
    // Comparing whole objects also catches a field too many. With no report at all, value(0) gives
    // an empty object and the test fails without a crash. The speed is in tenths of a knot, so 51
    // is the 5.1 shown on the screen.
    EXPECT_EQ(withoutStamp(positions.value(0)), (QJsonObject{{"mmsi", "237012345"},
                                                             {"lat", 37.90144},
                                                             {"lon", 23.6},
                                                             {"accuracy", 5},
                                                             {"elevation", 2.5},
                                                             {"course", 0},
                                                             {"speed", 51},
                                                             {"status", "8"},
                                                             {"notify", 3},
                                                             {"isveskapp", "true"}}));
    EXPECT_EQ(withoutStamp(statics.value(0)), (QJsonObject{{"mmsi", "237012345"},
                                                           {"imo", ""},
                                                           {"callsign", "SV1234"},
                                                           {"name", "ALBA"},
                                                           {"type", "36"},
                                                           {"subtype", "1"},
                                                           {"role", "Captain/Owner"},
                                                           {"length", 12},
                                                           {"width", 4},
                                                           {"eta", "2024/03/05 14:30:00"},
                                                           {"draught", 18},
                                                           {"destination", "Piraeus"},
                                                           {"isveskapp", "true"}}));

    tap("bPositionInfo");
    EXPECT_EQ(text("position_text"), "37.90144, 23.6");
    EXPECT_EQ(text("speedtext"), "5.1");
    EXPECT_EQ(text("status_text"), "Success - position sent");
    EXPECT_EQ(text("lastposition_text"), positions.value(0)["time"].toString());
    EXPECT_EQ(text("positions_text"), "1 / 1");
}

TEST_F(PassageTest, StartAndStopShowEverywhere)
{
    launchReady();
    tapStart();
    EXPECT_EQ(dialog(), "sailingStartedWarning");
    EXPECT_EQ(state("panel"), "sending");
    EXPECT_EQ(state("keepAwake"), true);
    EXPECT_EQ(text("veskInfoClip.text1"), "Acquiring location...");
    EXPECT_EQ(notifications(),
              (QStringList{"Aquiring location... in 3 s", "Tap to resume broadcasting in 1260 s"}));
    // The choice lasts beyond a restart: the next start shows sailingStarted in place of the
    // warning.
    tap("bDontShow");
    tap("bOK");

    // Stops before any fix has arrived, so the two minutes of sailing that follow must not send
    // even the first static report.
    tap("bStop");
    EXPECT_EQ(state("panel"), "ready");
    EXPECT_EQ(state("keepAwake"), false);
    EXPECT_EQ(notifications(), QStringList());
    sail(2min);
    EXPECT_EQ(statics.size(), 0);

    relaunch();
    wait(3s);
    EXPECT_EQ(state("reporting"), false);
    tapStart();
    EXPECT_EQ(dialog(), "sailingStarted");
    // Each start makes a voyage, even the one that was stopped without a point.
    EXPECT_EQ(state("voyages").toArray().size(), 2);
}

TEST_F(PassageTest, OnlyAccurateRealFixesAreReported)
{
    launchReady();
    startReporting();
    // The numbers are latitude, longitude, accuracy, speed and altitude. Each of these fixes has
    // one value that rules it out: an accuracy just over the limit or not a number, a latitude of
    // 0 or not a number, an infinite longitude.
    for (const char *update :
         {"37.9 23.6 15.5 1 0", "37.9 23.6 nan 1 0", "0 23.6 5 1 0", "nan 23.6 5 1 0", "37.9 inf 5 1 0"})
        run("fix " + QLatin1String(update));
    EXPECT_EQ(statics.size(), 0);
    // 15.4 m still passes where 15.5 m did not, and a fix without speed and altitude is good
    // enough to report.
    run("fix 37.9 23.6 15.4 nan nan");
    EXPECT_EQ(statics.size(), 1);

    // Closes the dialog again, so that the next call can open it and read a fresh value.
    const auto shownAccuracy = [this] {
        tap("bPositionInfo");
        const QString shown = text("accuracy_text");
        back();
        return shown;
    };
    // Three poorer fixes in a row leave the 15 m fix on show, and the fourth replaces it.
    for (int poorer = 0; poorer < 3; ++poorer)
        fix(21);
    EXPECT_EQ(shownAccuracy(), "15 m");
    fix(21);
    EXPECT_EQ(shownAccuracy(), "21 m");
}

TEST_F(PassageTest, CourseIsTrueFarFromTheEquatorAndAcrossTheAntimeridian)
{
    // Five knots, with a fix every five seconds.
    constexpr double milesPerFix = 5.0 * 5 / 3600;
    // 30 fixes take 150 s, room for two reports at 65 s each, so the last report of a leg is clear
    // of the jump from the leg before.
    constexpr int fixesPerLeg = 30;
    struct Leg {
        /// Passed between the last two fixes.
        LatLon mark;
        double course;
    };
    const Leg legs[]{{{58, 10}, 35}, {{-60, -30}, 215}, {{60, 180}, 80}, {{-60, -180}, 280}};
    launchReady();
    startReporting();
    for (const auto &[mark, course] : legs) {
        // Starts 28.5 steps before the mark. The last two fixes, 28 and 29 steps on, then lie half
        // a step to either side of it, which puts the antimeridian between them on the legs at 180
        // degrees.
        LatLon at = getLatLonFromDistance(mark, course + 180, (fixesPerLeg - 1.5) * milesPerFix);
        for (int leg = 0; leg < fixesPerLeg; ++leg, at = getLatLonFromDistance(at, course, milesPerFix)) {
            // A step across the antimeridian can take the longitude past 180, so it is brought
            // back into range as a receiver would give it.
            position = {at.lat, adjustLon(at.lon)};
            wait(5s);
            fix();
        }
        EXPECT_NEAR(positions.last()["course"].toInt(), course, 1);
        tap("bPositionInfo");
        EXPECT_NEAR(text("coursetext").toInt(), course, 1) << "on the last leg";
        back();
    }
}

TEST_F(PassageTest, LegWithoutADistanceDoesNotSpoilTheVoyage)
{
    launchReady();
    startReporting();
    sail(3min);
    const double before = voyage()["distance"].toDouble();
    ASSERT_GT(before, 0);

    // Almost the opposite point of the globe, 0.1 degree of longitude away from it. The jump
    // counts as the third point but adds nothing to the distance.
    position = {-position.latitude, position.longitude - 179.9};
    sail(1min);
    EXPECT_EQ(voyage()["points"], 3);
    EXPECT_EQ(voyage()["distance"], before);
}

TEST_F(PassageTest, VoyageRecordedInTheBackgroundSurvivesAKill)
{
    launchReady();
    startReporting();
    run("event deactivate");
    sail(10min);
    EXPECT_EQ(state("frameRate"), 0.1);

    // Starts the app again with no stop before it, so the points have to come from what was stored
    // while it sailed in the background.
    launch();
    EXPECT_EQ(voyage()["points"], positions.size());
    // 600 s / 65 s gives nine whole intervals.
    EXPECT_EQ(positions.size(), 9);
}

TEST_F(PassageTest, NotificationsStopReportingAndTellOfDeviceModes)
{
    launchReady();
    startReporting();
    run("event deactivate");
    // Two intervals of 65 s, hence the two positions in the notification.
    sail(130s);
    run("powersave on");
    wait(2s);
    EXPECT_TRUE(notifications().contains("Total positions sent 2"));
    EXPECT_TRUE(notifications().contains("This state may prevent Pelorin from broadcasting"));

    run("notification action stop_sending");
    EXPECT_EQ(state("reporting"), false);
    EXPECT_EQ(notifications(), QStringList());
}

TEST_F(PassageTest, PermissionsAreAskedForOnTheWayToAStart)
{
    // API level 29 is Android 10, the first with a separate permission for location in the
    // background. It is set before the launch so that the app starts on such a device.
    options.device.apiLevel = 29;
    launchReady();
    run("permission location will-deny");
    tapStart();
    ASSERT_EQ(dialog(), "askLocationPermission");
    tap("bGotIt");
    // A refused location permission ends the attempt, and the user has to start again.
    EXPECT_EQ(dialog(), "off");

    run("permission location will-grant");
    tapStart();
    tap("bGotIt");
    ASSERT_EQ(dialog(), "locationBackground");
    tap("stext");
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(state("reporting"), false);

    tapStart();
    // Declining the background permission still starts the reporting, unlike leaving the dialog
    // through its text.
    tap("bNoThanks");
    EXPECT_EQ(state("reporting"), true);
}

TEST_F(PassageTest, ExportedPassageReadsBackAsTheReportsThatWereSent)
{
    launchReady();
    startReporting();
    sail(10min);
    tap("veskClip.bStop");
    tap("bSetup");
    wait(600ms);
    tap("leftClip.bSettingsPastVoyages");
    wait(500ms);
    for (const char *control : {"clip1", "bExport", "bGPX"})
        tap("messageClip." + QLatin1String(control));
    ASSERT_EQ(dialog(), "veskExportOK");

    QFile file(options.dataDir + "/documents/" + text("filename"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Needs the gpsbabel program on the machine. It reads the GPX from standard input as a route
    // and writes comma-separated rows with the times in UTC.
    ChildProcess gpsbabel("gpsbabel", {"-r", "-i", "gpx", "-f", "-", "-o", "unicsv,utc=0", "-F", "-"},
                          file.readAll());
    ASSERT_EQ(gpsbabel.finish(), 0) << qPrintable(gpsbabel.errors());

    // No,Latitude,Longitude,Name,Date,Time, one row a report, in the order sent.
    QStringList rows = gpsbabel.output().remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    // Guards the removal of the header row, since removeFirst must not be called on an empty list.
    ASSERT_FALSE(rows.isEmpty());
    rows.removeFirst();
    ASSERT_EQ(rows.size(), positions.size());
    // Ten minutes give nine reports; without this check two empty lists would agree.
    ASSERT_GE(rows.size(), 9);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const QJsonObject &report = positions.at(index);
        const QString time = report["time"].toString();
        // The first argument fills both places of %1, the row number and the name. A time such as
        // 2024-03-05 09:01:05 is split into 2024/03/05 and 09:01:05.
        const QString expected = QStringLiteral(R"(%1,%2,%3,"Position %1",%4,%5)")
                                     .arg(index + 1)
                                     .arg(report["lat"].toDouble(), 0, 'f', 6)
                                     .arg(report["lon"].toDouble(), 0, 'f', 6)
                                     .arg(time.left(10).replace(u'-', u'/'), time.mid(11));
        EXPECT_EQ(rows.at(index), expected);
    }
}

} // namespace
} // namespace pelorin
