/*
 * Turns the gap between two dates into whole-unit counts, and counts into short or long English
 * texts. The counts rest on one signed division, unitsFrom(), whose sign they drop or keep.
 * convertMinutes() and convertMinutesFull() share one splitting rule and differ just in the table
 * of piece writers they hand to it. UTCtoCustomDate() sits on top and picks between a shifted date
 * and a relative time. Nothing here reads the clock: the present comes in as an argument.
 */
#include "format/Durations.h"

#include "format/Numbers.h"

#include <cmath>

namespace pelorin {

namespace {

// Positive when to is the later date. Qt gives 0 milliseconds when either date is invalid, so a
// caller that must tell a missing date from an equal one has to check isValid() first.
double unitsFrom(const QDateTime &from, const QDateTime &to, TimeUnit unit)
{
    return static_cast<double>(from.msecsTo(to)) / (1000.0 * static_cast<int>(unit));
}

// Cuts the fraction off, so 119 seconds count as 1 minute. Callers that test for more than 0 treat
// the -1 of a missing date like no time at all.
int countUnits(const QDateTime &a, const QDateTime &b, TimeUnit unit)
{
    return a.isValid() && b.isValid() ? toInt32(std::abs(unitsFrom(a, b, unit))) : -1;
}

QString counted(int count, const QString &noun)
{
    return QString::number(count) + ' ' + (count == 1 ? noun : noun + 's');
}

QString shortPiece(int count, const QString &mark)
{
    return count == 0 ? QString() : QString::number(count) + mark + ' ';
}

QString longPiece(int count, const QString &noun)
{
    return count == 0 ? QString() : counted(count, noun) + ' ';
}

// The members share one type, so a table filled in the wrong order still compiles: initialisers
// must run from minutes to years.
struct Pieces {
    using Writer = QString (*)(int);
    Writer minutes, hours, days, months, years;
};

/// The two largest units; a span that is long or round gets only its largest, spelled out.
QString largestPieces(int minutes, const Pieces &write)
{
    // Each unit is cut from the one before it, so a rest is taken with % on that neighbour: 1500
    // minutes are 25 hours and 1 day, which leaves 25 % 24 = 1 hour.
    const int hours = minutes / 60, days = hours / 24, months = days / 30, years = months / 12;
    if (years > 0)
        return years >= 3 || months % 12 == 0 ? returnYearsLong(years)
                                              : write.years(years) + write.months(months % 12);
    if (months > 0)
        return months >= 6 || days % 30 == 0 ? returnMonthsLong(months)
                                             : write.months(months) + write.days(days % 30);
    if (days > 0)
        return hours % 24 == 0 ? returnDaysLong(days) : write.days(days) + write.hours(hours % 24);
    // The minutes are written even when their rest is 0, so 120 gives "2h 0'" in the short form.
    return hours > 0 ? write.hours(hours) + write.minutes(minutes % 60) : write.minutes(minutes);
}

QString relativeTime(int secondsAgo, DateStyle::Length length)
{
    const double minutes = std::abs(secondsAgo / 60.0);
    const QString span =
        length == DateStyle::Length::Short ? convertMinutes(minutes) : convertMinutesFull(minutes);
    // The sign picks the wording and abs() keeps it out of the number: 90 gives "1' ago" and -90
    // gives "in 1'" in the short form. At exactly 0 the span stands alone.
    if (secondsAgo < 0)
        return "in " + span;
    return secondsAgo > 0 ? span + " ago" : span;
}

QString zoneLabel(double offsetHours)
{
    if (offsetHours > 0)
        return "UTC+" + numberToText(offsetHours);
    // numberToText() brings its own minus, so just the positive case adds a sign: 5.5 gives
    // "UTC+5.5" and -3 gives "UTC-3".
    return offsetHours < 0 ? "UTC" + numberToText(offsetHours) : QString("UTC");
}

} // namespace

int countSeconds(const QDateTime &a, const QDateTime &b)
{
    return countUnits(a, b, TimeUnit::Seconds);
}

int countMinutes(const QDateTime &a, const QDateTime &b)
{
    return countUnits(a, b, TimeUnit::Minutes);
}

int countHours(const QDateTime &a, const QDateTime &b)
{
    return countUnits(a, b, TimeUnit::Hours);
}

int countDays(const QDateTime &a, const QDateTime &b)
{
    return countUnits(a, b, TimeUnit::Days);
}

int countMonths(const QDateTime &a, const QDateTime &b)
{
    return countUnits(a, b, TimeUnit::Months);
}

int getDifferenceBetweenDates(const QDateTime &a, const QDateTime &b, TimeUnit unit)
{
    // 36 hours are 1.5 days and give 2, where countDays() gives 1.
    return toInt32(roundHalfUp(std::abs(unitsFrom(a, b, unit))));
}

int countSecondsNoABS(const QDateTime &a, const QDateTime &b)
{
    // The dates are swapped so that a later a counts as positive. floor() cuts toward the past, so
    // 1.5 seconds earlier gives -2. A result of -1 can mean a missing date or up to one second
    // earlier.
    return a.isValid() && b.isValid() ? toInt32(std::floor(unitsFrom(b, a, TimeUnit::Seconds))) : -1;
}

int countSecondsDifference(const QString &utcText, const QDateTime &now)
{
    return countSecondsNoABS(now, stringUTCToDate(utcText));
}

std::optional<int> countSecondsBetween(const QDateTime &first, const QDateTime &second)
{
    const int seconds = countSeconds(first, second);
    // countSeconds() has dropped the order, so the dates are compared again. The test for more
    // than 0 rejects both a missing date and a gap under a second.
    return seconds > 0 && first < second ? std::optional(seconds) : std::nullopt;
}

std::optional<int> countSecondsBetween(const QString &first, const QString &second, Zone zone)
{
    return countSecondsBetween(stringToDate(first, zone), stringToDate(second, zone));
}

QString countTimeBetween(const QDateTime &first, const QDateTime &second)
{
    const int minutes = countSecondsBetween(first, second).value_or(0) / 60;
    return minutes > 0 ? convertMinutes(minutes) : QString();
}

QString countTime(const QString &text, const QDateTime &now)
{
    const QDateTime then = stringToDate(text);
    // The units are tried from large to small, and the first to reach 1 wins: 45 days give "1
    // month". The counts ignore order, so a future date reads like a past one.
    if (const int months = countMonths(then, now); months > 0)
        return counted(months, "month");
    if (const int days = countDays(then, now); days > 0)
        return counted(days, "day");
    if (const int hours = countHours(then, now); hours > 0)
        return counted(hours, "hour");
    const int minutes = countMinutes(then, now);
    return minutes > 0 ? QString::number(minutes) + " min" : QString("moments");
}

QString countTimeAlt(double seconds)
{
    const int whole = toInt32(std::abs(seconds)), minutes = whole / 60, hours = minutes / 60,
              days = hours / 24;
    // Months are the top unit and do not carry into years: 400 days give "13m 10d ".
    return returnMonthsShort(days / 30) + returnDaysShort(days % 30) + returnHoursShort(hours % 24)
           + shortPiece(minutes % 60, " min") + shortPiece(whole % 60, " sec");
}

QString convertToHHMMSS(double seconds)
{
    // doubleDigitFormat() cuts the fractions: 3725 seconds give 1.03, 125 / 60 = 2.08 and 5, hence
    // "01:02:05".
    return doubleDigitFormat(seconds / 3600) + ':' + doubleDigitFormat(std::fmod(seconds, 3600) / 60) + ':'
           + doubleDigitFormat(std::fmod(seconds, 60));
}

QString convertMinutes(double minutes)
{
    const Pieces pieces{returnMinutesShort, returnHoursShort, returnDaysShort, returnMonthsShort,
                        returnYearsShort};
    return largestPieces(toInt32(minutes), pieces).trimmed();
}

QString convertMinutesFull(double minutes)
{
    const Pieces pieces{returnMinutesLong, returnHoursLong, returnDaysLong, returnMonthsLong,
                        returnYearsLong};
    return largestPieces(toInt32(minutes), pieces).trimmed();
}

// Writes 0 as well, so that convertMinutes(0) gives "0'" and not an empty text.
QString returnMinutesShort(int count)
{
    return QString::number(count) + "' ";
}

QString returnMinutesLong(int count)
{
    return counted(count, "minute") + ' ';
}

QString returnHoursShort(int count)
{
    return shortPiece(count, "h");
}

QString returnHoursLong(int count)
{
    return longPiece(count, "hour");
}

QString returnDaysShort(int count)
{
    return shortPiece(count, "d");
}

QString returnDaysLong(int count)
{
    return longPiece(count, "day");
}

QString returnMonthsShort(int count)
{
    return shortPiece(count, "m");
}

QString returnMonthsLong(int count)
{
    return longPiece(count, "month");
}

QString returnYearsShort(int count)
{
    return shortPiece(count, "y");
}

QString returnYearsLong(int count)
{
    return longPiece(count, "year");
}

QString UTCtoCustomDate(const QString &text, DateStyle style, TimeRep timerep, const QDateTime &now)
{
    if (isNullDate(text))
        return {};
    const auto shown = [&](const QString &date) {
        return style.length == DateStyle::Length::Short ? niceDate(date, now) : removeSecondsIfMissing(date);
    };
    // The user's choice wins over the style, so Default is left here only when both are Default.
    switch (timerep == TimeRep::Default ? style.mode : timerep) {
    case TimeRep::UTC:
        return shown(text) + " UTC";
    case TimeRep::MT:
        return shown(UTCtoLocal(text));
    case TimeRep::DIF:
        return relativeTime(countSecondsDifference(text, now), style.length);
    case TimeRep::LT:
        // The shift is in minutes: an offset of 5.5 moves the date by 330.
        return shown(addToDate(text, style.offsetHours * 60, Zone::UTC)) + ' ' + zoneLabel(style.offsetHours);
    case TimeRep::Default:
        break;
    }
    return {};
}

} // namespace pelorin
