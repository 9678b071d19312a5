#pragma once

/// The time between two dates, as a count and as a text. A month is always 30 days, a year 360.

#include "format/Dates.h"
#include "format/Units.h"

#include <optional>

namespace pelorin {

/// Each unit's value is its length in seconds.
enum class TimeUnit {
    Seconds = 1,
    Minutes = 60,
    Hours = 60 * Minutes,
    Days = 24 * Hours,
    Weeks = 7 * Days,
    Months = 30 * Days,
};

/// The whole units between two dates in either order; -1 when one is missing.
int countSeconds(const QDateTime &a, const QDateTime &b);
int countMinutes(const QDateTime &a, const QDateTime &b);
int countHours(const QDateTime &a, const QDateTime &b);
int countDays(const QDateTime &a, const QDateTime &b);
int countMonths(const QDateTime &a, const QDateTime &b);
/// As the counts, but rounded. Both dates must be present.
int getDifferenceBetweenDates(const QDateTime &a, const QDateTime &b, TimeUnit unit = TimeUnit::Days);
/// Negative when \a a is the earlier date; -1 when one is missing.
int countSecondsNoABS(const QDateTime &a, const QDateTime &b);
/// Positive when \a utcText lies in the past.
int countSecondsDifference(const QString &utcText, const QDateTime &now);

/// None unless both are present and \a second is at least a second after \a first.
std::optional<int> countSecondsBetween(const QDateTime &first, const QDateTime &second);
std::optional<int> countSecondsBetween(const QString &first, const QString &second, Zone zone = Zone::Local);
/// As convertMinutes(); empty unless \a second is at least a minute after \a first.
QString countTimeBetween(const QDateTime &first, const QDateTime &second);

/// The age of a local date text in its largest unit: "3 days", "5 min", "moments".
QString countTime(const QString &text, const QDateTime &now);
/// "1d 2h 3 min 4 sec ", without the pieces that are 0.
QString countTimeAlt(double seconds);
/// "01:02:05". The hours do not wrap.
QString convertToHHMMSS(double seconds);
/// "2h 5'", "1d 1h", "8 months".
QString convertMinutes(double minutes);
/// "2 hours 5 minutes", "1 day 1 hour".
QString convertMinutesFull(double minutes);

/// The pieces of those texts. Each ends with a blank, and all but the minutes are empty for 0.
QString returnMinutesShort(int count);
QString returnMinutesLong(int count);
QString returnHoursShort(int count);
QString returnHoursLong(int count);
QString returnDaysShort(int count);
QString returnDaysLong(int count);
QString returnMonthsShort(int count);
QString returnMonthsLong(int count);
QString returnYearsShort(int count);
QString returnYearsLong(int count);

/// How a screen would like a time written.
struct DateStyle {
    enum class Length { Short, Full };

    TimeRep mode = TimeRep::Default;
    Length length = Length::Short;
    /// The zone of the place, for TimeRep::LT.
    double offsetHours = 0;
};

/// A UTC date text in the user's \a timerep, or in the style's mode when the user chose none.
/// Empty when neither names one.
QString UTCtoCustomDate(const QString &text, DateStyle style, TimeRep timerep, const QDateTime &now);

} // namespace pelorin
