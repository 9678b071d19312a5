// Reporting from a receiver that tells what cannot be true.

#include "app/AppMain.h"
#include "support/Sailing.h"

namespace pelorin {
namespace {

struct ReceiverTest : Sailing {
    /// Places off the globe, and a speed and altitudes that no receiver can mean at the place where the
    /// boat is.
    QStringList impossibleFixes() const
    {
        const auto here = [this](const char *rest) {
            return QString::asprintf("fix %.7f %.7f %s", position.latitude, position.longitude, rest);
        };
        return {"fix 91 23.6 5 2.6 2",    "fix 37.9 181 5 2.6 2", "fix 37.9 -999 5 2.6 2",
                "fix -1000 5000 5 2.6 2", here("5 1e308 2"),      here("5 2.6 1e300"),
                here("5 2.6 1e8"),        here("5 2.6 -1e9")};
    }

    /// Whether \a latitude and \a longitude lie on the track sailed north from the open sea.
    bool isOnTrack(double latitude, double longitude) const
    {
        return latitude >= standin::atSea.latitude && latitude <= position.latitude + 1e-5
               && longitude == standin::atSea.longitude;
    }
};

TEST_F(ReceiverTest, NoImpossibleFixReachesAReportACheckOrTheVoyage)
{
    launchReady();
    startReporting();
    // Long enough for 16 points and for a check after more than 500 m.
    for (int step = 0; step < 240; ++step) {
        sail(5s);
        // Between two sound fixes, so that a report may take it as its newest.
        wait(2500ms);
        run(impossibleFixes()[step % impossibleFixes().size()]);
    }

    const QList<QJsonObject> &positions = service.backend.positionReports;
    ASSERT_GE(positions.size(), 16);
    for (const QJsonObject &report : positions) {
        EXPECT_TRUE(isOnTrack(report["lat"].toDouble(), report["lon"].toDouble()))
            << report["lat"].toDouble();
        EXPECT_EQ(report["course"], 0);
        EXPECT_LE(report["speed"].toDouble(), 51);
        EXPECT_GE(report["elevation"].toDouble(), -1000);
        EXPECT_LE(report["elevation"].toDouble(), 10000);
    }
    const QList<standin::Request> checks = service.requests(Route::OverWater);
    ASSERT_GE(checks.size(), 2);
    for (const standin::Request &check : checks)
        EXPECT_TRUE(isOnTrack(check.arguments[1].toDouble(), check.arguments[0].toDouble()))
            << qPrintable(check.path);
    EXPECT_EQ(voyage()["points"], positions.size());
    // Due north from the first point to the last, a nautical mile for each minute of latitude.
    const double sailed = (positions.last()["lat"].toDouble() - positions.first()["lat"].toDouble()) * 60;
    EXPECT_NEAR(voyage()["distance"].toDouble(), sailed, 0.02);
}

/// A leg sailed at a steady course: north and east parts of a step, and the course in degrees.
struct Leg {
    double north;
    double east;
    int course;
};

struct ColdStartTest : ReceiverTest, testing::WithParamInterface<Leg> {
};

TEST_P(ColdStartTest, TheFirstReportGivesTheCourseSailed)
{
    const auto [north, east, course] = GetParam();
    launchReady();
    startReporting();
    // A receiver that starts cold takes its time over the first fix.
    wait(45s);
    for (int step = 0; step < 10; ++step) {
        fix();
        wait(5s);
        position.latitude += 0.0001 * north;
        position.longitude += 0.0001 * east / std::cos(qDegreesToRadians(position.latitude));
    }
    const QList<QJsonObject> &positions = service.backend.positionReports;
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_NEAR(positions.first()["course"].toInt(), course, 1);
}

INSTANTIATE_TEST_SUITE_P(Legs, ColdStartTest,
                         testing::Values(Leg{0, 1, 90}, Leg{0, -1, 270}, Leg{-0.5, 0.5 * std::sqrt(3), 120}));

TEST_F(ReceiverTest, AReportGivesTheSpeedOfTheFixesThatHaveOne)
{
    launchReady();
    startReporting();
    // A receiver that gives the speed with every other fix, the newest without.
    for (int step = 1; step <= 48; ++step) {
        wait(5s);
        position.latitude += 0.0001;
        fix(5, step % 2 == 1 ? 2.6 : qQNaN());
    }
    const QList<QJsonObject> &positions = service.backend.positionReports;
    ASSERT_GE(positions.size(), 3);
    for (const QJsonObject &report : positions)
        EXPECT_EQ(report["speed"].toInt(), 51);
    tap("bPositionInfo");
    EXPECT_EQ(text("speedtext"), "0") << "the newest fix has no speed";
}

TEST_F(ReceiverTest, TheLastKnownPositionWaitsForAFixOnTheGlobe)
{
    launchReady();
    const auto lastKnown = [this] { return app().sailing.devicePosition.lastgpspos(); };
    ASSERT_EQ(lastKnown(), std::nullopt);
    // The device's position is read at each return to the front.
    run("event deactivate");
    run("event activate");
    for (const QString &impossible : impossibleFixes().mid(0, 4))
        run(impossible);
    EXPECT_EQ(lastKnown(), std::nullopt);
    fix();
    EXPECT_EQ(lastKnown(), LatLon(standin::atSea.latitude, standin::atSea.longitude));
}

} // namespace
} // namespace pelorin
