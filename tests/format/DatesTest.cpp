/*
 * Checks how dates are read, written, shortened, shifted between zones and subtracted, and how
 * durations are worded, against fixed expected texts. The date tests share a fixture that puts the
 * whole process into one time zone and holds one reference moment, so local and UTC texts can both
 * be spelled out. The zone is restored when each test ends. Durations depend on no zone, so their
 * test does without the fixture.
 */
#include "format/Dates.h"
#include "format/Durations.h"
#include "format/Numbers.h"
#include "support/Testing.h"

#include <ctime>

namespace pelorin {
namespace {

/// Two hours ahead of UTC, and three from 03:00 on 31 March 2024.
class Dates : public testing::Test
{
protected:
    // POSIX counts zone offsets westward, so the -2 lies ahead of UTC. M3.5.0/3 means the last
    // Sunday of March at 03:00, and M10.5.0/4 the last Sunday of October at 04:00.
    Dates() { setZone("EET-2EEST,M3.5.0/3,M10.5.0/4"); }
    ~Dates() override { setZone(zoneBefore_); }

    // The 999 milliseconds tell cutting from rounding: a rounded text would end in 09:07:04.
    const QDateTime now{{2024, 3, 5}, {9, 7, 3, 999}, Qt::UTC};

private:
    static void setZone(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        // Changing the variable is not enough by itself, as the C library works from the zone that
        // it has already parsed.
        tzset();
    }

    // The initializer runs before the constructor's body changes TZ, so this still holds the
    // earlier value.
    QByteArray zoneBefore_ = qgetenv("TZ");
};

TEST_F(Dates, AreWrittenInTheirZoneWithoutMilliseconds)
{
    EXPECT_EQ(dateToStringUTC(now), "2024-03-05 09:07:03");
    EXPECT_EQ(dateToString(now), "2024-03-05 11:07:03");
    EXPECT_EQ(dateToUTC(now), "2024-03-05T09:07:03Z");
    EXPECT_EQ(fixUTCstring("2024-03-05 09:07:03"), "2024-03-05T09:07:03Z");
    EXPECT_EQ(niceDateDayDateHour(now), "Tuesday 05, 11:07");
    EXPECT_EQ(dateToString({}), "");
    EXPECT_EQ(dateToStringUTConlyDateNice({}), "");
}

TEST_F(Dates, AreReadByPositionAndCarried)
{
    // Fields out of range carry over: month 13 is January 2025, and day 0 with hour 26 is 02:00 on
    // 1 March, the unreadable minutes counting as 0. A closing Z marks the text as UTC already.
    const std::pair<QString, QString> localToUTC[]{
        {"2024/03/05 09:07:03", "2024-03-05 07:07:03"}, {"2024-03-05 09:07:03Z", "2024-03-05 09:07:03"},
        {"2024-07-05", "2024-07-04 21:00:00"},          {"2024-13-01 02:00:00", "2025-01-01 00:00:00"},
        {"2024-03-00 26:xx:00", "2024-03-01 00:00:00"}, {"", ""},
    };
    for (const auto &[text, utc] : localToUTC)
        EXPECT_EQ(dateToStringUTC(stringToDate(text)), utc);
    // No clock in this zone shows 03:30 that night, so only the day is compared.
    EXPECT_EQ(dateToString(stringToDate("2024-03-31 03:30:00")).left(10), "2024-03-31") << "a skipped hour";
    EXPECT_TRUE(stringUTCToDate("rubbish").isValid());
}

TEST_F(Dates, AreShortenedForDisplay)
{
    // The year of the reference moment picks the form: a month name within that year, numbers
    // outside it. Month 13 has no name, so the first form gives the text back unchanged, while the
    // second prints the 13.
    const std::pair<QString, QString> cases[]{
        {"2024-03-05 09:07:00", "5 Mar 09:07"},
        {"2023-03-05 09:07:00", "5/3/23 09:07"},
        {"2024-13-05 09:07:00", "2024-13-05 09:07:00"},
        {"2023-13-05 09:07:00", "5/13/23 09:07"},
        {"2024-03-05 24:60:00", "5 Mar 24:60"},
        {"1900-01-01 00:00:00", ""},
        {"[class String]", ""},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(niceDate(text, now), shown);
    EXPECT_EQ(niceDateNoTime("2024/09/05 09:07:00"), "5 Sep 2024");
    EXPECT_EQ(niceDateNoTime("[class String]"), "[class String]");
}

TEST_F(Dates, ConvertToAndFromCounts)
{
    EXPECT_EQ(dateToStringUTC(epochToDate(notANumber)), "1970-01-01 00:00:00");
    EXPECT_EQ(dateToEpoch(epochToDate(1.999)), 2);
    EXPECT_EQ(dateToMinutes("2024-03-05 11:07:03"), now.toSecsSinceEpoch() / 60);
    // Tens of minutes follow the hour: 14 * 10 + 37 / 10 is 143.
    EXPECT_EQ(dateToHourDiv10("2024-03-05 14:37:00"), 143);
}

TEST_F(Dates, AZoneOffsetIsReadAsTheHoursAndMinutesOfItsDigits)
{
    // An offset of 5.2 means 5 hours 20 minutes, not a fifth of an hour: 03:00 less 5:20 is 21:40
    // the day before. By that reading 5.8 would say 80 minutes, and it gives no time.
    const std::pair<double, QString> offsets[]{
        {5.75, "2024-03-04 21:15:00"},
        {5.5, "2024-03-04 21:30:00"},
        {-3.5, "2024-03-05 06:30:00"},
        {0.25, "2024-03-05 02:45:00"},
        {0, "2024-03-05 03:00:00"},
        {10, "2024-03-04 17:00:00"},
        // Digits that no quarter hour gives stand for the minutes that they say.
        {5.2, "2024-03-04 21:40:00"},
        {-0.1, "2024-03-05 03:10:00"},
        {5.1, ""},
        {5.8, ""},
        {5.123, ""},
        {notANumber, ""},
    };
    for (const auto &[offset, utc] : offsets)
        EXPECT_EQ(timeZoneToUTC("2024-03-05 03:00:00", offset), utc) << offset;
    EXPECT_EQ(timeZoneToUTC("null", 2), "");
}

TEST_F(Dates, CountOnlyForwardAndRoundHalvesUp)
{
    const QString early = "2024-03-05 09:00:00", late = "2024-03-05 09:01:30";
    EXPECT_EQ(countSecondsBetween(early, late, Zone::UTC), 90);
    EXPECT_FALSE(countSecondsBetween(late, early));
    EXPECT_FALSE(countSecondsBetween(early, early));
    EXPECT_FALSE(countSecondsBetween("", late));
    EXPECT_EQ(countDays(now, {}), -1);
    // 89.5 seconds round up to 90, and 36 hours, a day and a half, to 2 days. The later date
    // stands first here and second below, yet both results are positive.
    EXPECT_EQ(getDifferenceBetweenDates(now.addMSecs(89'500), now, TimeUnit::Seconds), 90);
    EXPECT_EQ(getDifferenceBetweenDates(now, now.addSecs(36 * 3600)), 2);
    EXPECT_EQ(countTime("2024-03-02 09:00:00", now), "3 days");
}

TEST_F(Dates, FollowTheUsersRepresentation)
{
    using enum TimeRep;
    const DateStyle style{.mode = UTC, .length = DateStyle::Length::Full, .offsetHours = 5.5};
    // The device's own change to summer time must not shift another place's time.
    const QString text = "2024-03-31 01:00:00";
    EXPECT_EQ(UTCtoCustomDate(text, style, Default, now), "2024-03-31 01:00 UTC");
    EXPECT_EQ(UTCtoCustomDate(text, style, LT, now), "2024-03-31 06:30 UTC+5.5");
    // 01:00 UTC is the very moment at which the device's clock jumps from 03:00 to 04:00.
    EXPECT_EQ(UTCtoCustomDate(text, {}, MT, now), "31 Mar 04:00");
    EXPECT_EQ(UTCtoCustomDate(text, style, DIF, now), "in 25 days 15 hours");
    EXPECT_EQ(UTCtoCustomDate("2024-03-05 07:02:00", {}, DIF, now), "2h 5' ago");
    EXPECT_EQ(UTCtoCustomDate("null", style, UTC, now), "");
}

TEST(Durations, KeepTheirTwoLargestUnits)
{
    // A year counts as 365 days, so 568800 minutes, 395 days, are a year and a month of 30. Only
    // the next smaller unit may follow: 1110 days are three years and 15 days, and the days are
    // dropped.
    const std::tuple<int, QString, QString> cases[]{
        {0, "0'", "0 minutes"},
        {1, "1'", "1 minute"},
        {60, "1h 0'", "1 hour 0 minutes"},
        {1440, "1 day", "1 day"},
        {1500, "1d 1h", "1 day 1 hour"},
        {43200, "1 month", "1 month"},
        {44700, "1m 1d", "1 month 1 day"},
        {347040, "8 months", "8 months"},
        {525600, "1 year", "1 year"},
        {568800, "1y 1m", "1 year 1 month"},
        {1598400, "3 years", "3 years"},
    };
    for (const auto &[minutes, brief, full] : cases) {
        EXPECT_EQ(convertMinutes(minutes), brief);
        EXPECT_EQ(convertMinutesFull(minutes), full);
    }
    EXPECT_EQ(convertToHHMMSS(3725.4), "01:02:05");
    EXPECT_EQ(convertToHHMMSS(360000), "100:00:00");
    EXPECT_EQ(countTimeAlt(86400 + 185), "1d 3 min 5 sec ");
}

} // namespace
} // namespace pelorin
