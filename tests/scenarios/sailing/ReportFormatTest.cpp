/*
 * Checks how the fixes gathered since the last report become one voyage point, and how a position
 * is signed. Small helpers build fixes that carry only a course or only a speed, and condense()
 * turns them, together with the previous point, into the point to report. Values that were not
 * measured must not count in a mean, though the fix holds 0 for them.
 */
#include "reporting/engine/ReportFormat.h"

#include "support/Testing.h"

#include <QMessageAuthenticationCode>

namespace pelorin {
namespace {

// Sets nothing but the course; a test that needs unmeasured ones clears the flag itself.
QList<GpsFix> fixesWithCourses(const QList<int> &courses)
{
    QList<GpsFix> fixes;
    for (const int course : courses)
        fixes.append(GpsFix{.rotation = course});
    return fixes;
}

TEST(ReportFormatTest, CourseIsTheCircularMeanAndMayBe360)
{
    // A plain mean of 330 and 20 would be 175, pointing almost backwards, where the circular one
    // is 355. Two of 359 and three of 0 give 359.6, which is rounded to 360 and not folded to 0.
    const std::pair<QList<int>, int> cases[]{{{330, 20}, 355}, {{90}, 90}, {{359, 359, 0, 0, 0}, 360}};
    for (const auto &[courses, mean] : cases)
        EXPECT_EQ(condense(fixesWithCourses(courses), {}).rotation, mean);
}

TEST(ReportFormatTest, CourseLeavesOutTheFixesWhoseCourseNobodyMeasured)
{
    // In the last case only the first 0 is left out, so the measured 0 and 90 give 45. With no
    // measured course at all the result is 0.
    const struct {
        QList<int> courses;
        /// Of the first fixes, whose course is 0 but unmeasured.
        qsizetype unmeasured;
        int mean;
    } cases[]{{{0, 90}, 1, 90}, {{0, 120, 120, 120}, 1, 120}, {{0, 0}, 2, 0}, {{0, 0, 90}, 1, 45}};
    for (const auto &[courses, unmeasured, mean] : cases) {
        QList<GpsFix> fixes = fixesWithCourses(courses);
        for (qsizetype index = 0; index < unmeasured; ++index)
            fixes[index].isCourseMeasured = false;
        EXPECT_EQ(condense(fixes, {}).rotation, mean) << courses.size() << " " << unmeasured;
    }
}

/// Knots; no value for a fix whose update gave no speed, which then holds 0. Its metres a second are half its
/// knots, so that neither mean can pass for the other.
QList<GpsFix> fixesWithSpeeds(const QList<std::optional<double>> &speeds)
{
    QList<GpsFix> fixes;
    for (const std::optional<double> &knots : speeds)
        fixes.append(GpsFix{.speedmps = knots.value_or(0) / 2,
                            .speed = knots.value_or(0),
                            .isSpeedMeasured = knots.has_value()});
    return fixes;
}

TEST(ReportFormatTest, SpeedLeavesOutTheFixesWhoseSpeedIsUnknown)
{
    constexpr std::nullopt_t unknown = std::nullopt;
    // A measured 0 counts, so 0 and 4 give 2, while unknown speeds are left out: 5.2 and 5.4 give
    // 5.3 however many unknown ones lie between. With none known the mean is 0.
    const std::pair<QList<std::optional<double>>, double> cases[]{
        {{5.2, unknown}, 5.2},
        {{unknown, 5.2, unknown, 5.4, unknown}, 5.3},
        {{unknown, unknown}, 0},
        {{unknown, 0, 4}, 2}};
    for (const auto &[speeds, mean] : cases) {
        const VoyagePoint point = condense(fixesWithSpeeds(speeds), {});
        EXPECT_EQ(point.speed, mean) << speeds.size();
        EXPECT_DOUBLE_EQ(point.speedmps, mean / 2) << speeds.size();
    }
}

TEST(ReportFormatTest, PointIsTheNewestFixWithTheMeanSpeedAndItsLeg)
{
    // The first fix lies far away, so a leg or a place taken from it would be plain to see. The
    // mean of 5.2 and 5.3 is 5.25, rounded to 5.3, and the place is rounded to five decimals.
    const QList<GpsFix> fixes{
        {.lat = 1, .lon = 1, .speed = 5.2},
        {.lat = -33.856784, .lon = 151.215296, .timeUTC = "2024-03-05 09:01:05", .speed = 5.3},
    };
    // 0.01667 degrees south of the newest fix, which is one minute of latitude or one nautical
    // mile, and 65 s before it.
    VoyagePoint previous{{.lat = -33.87345, .lon = 151.2153, .timeUTC = "2024-03-05 09:00:00"}};

    const VoyagePoint point = condense(fixes, previous);
    EXPECT_EQ(point.lat, -33.85678);
    EXPECT_EQ(point.lon, 151.2153);
    EXPECT_EQ(point.speed, 5.3);
    EXPECT_NEAR(point.distance, 1, 0.005);
    EXPECT_EQ(point.duration, 65);

    // The previous point is now later than the newest fix, and the difference must not come out
    // negative.
    previous.timeUTC = "2024-03-05 10:00:00";
    EXPECT_EQ(condense(fixes, previous).duration, 0) << "the clock was set back";
}

TEST(ReportFormatTest, SignsTheFirstTwentyCharactersOfTheCutPosition)
{
    // Works out the expected value with Qt's own HMAC, of which the first 20 of 32 hex digits are
    // kept.
    const auto signature = [](const QByteArray &message) {
        return QString::fromLatin1(
            QMessageAuthenticationCode::hash(message, "key", QCryptographicHash::Md5).toHex().left(20));
    };
    EXPECT_EQ(getAuthString("key", 37.94512, 23.64321, 245), signature("37.9451223.64321245"));
    // Latitude and longitude take 9 characters each, so only 24 of the 245 fits into the 20. In
    // the first case the whole message has 19 characters and nothing is lost.
    EXPECT_EQ(getAuthString("key", -33.85678, 151.21534, 245), signature("-33.85678151.2153424"));
    EXPECT_EQ(getAuthString("key", -67.1086, -0.0000001, 7), signature("-67.10859907"));
    EXPECT_EQ(getAuthString("", 1, 2, 3), "");
}

} // namespace
} // namespace pelorin
