/*
 * Converts between date texts, QDateTime and epoch counts, and derives short texts for display.
 * Parsing picks numbers from fixed character positions and computes the moment from them; most
 * writing goes through one function with a fixed locale. Several helpers merely cut and rearrange
 * characters, without any change of zone, so they depend on the same "yyyy-MM-dd HH:mm:ss" layout.
 */
#include "format/Dates.h"

#include "format/Numbers.h"
#include "format/Texts.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace pelorin {

namespace {

constexpr QStringView dateTimeFormat = u"yyyy-MM-dd HH:mm:ss";
constexpr QStringView dateFormat = u"yyyy-MM-dd";

// The numbers as the text gives them, not checked for range: the display functions test them with
// isPossible(), while inUTC() lets them carry over.
struct Fields {
    int year, month, day, hours, minutes, seconds;
};

Fields fieldsOf(QStringView text)
{
    // The separators are never looked at, so a "T" between date and time reads the same as a
    // space.
    const auto at = [text](int index, int size = 2) { return toInt32(textToNumber(text.mid(index, size))); };
    return {at(0, 4), at(5), at(8), at(11), at(14), at(17)};
}

bool isPossible(const Fields &fields)
{
    // A coarse test for display: it keeps the month within what monthName() can name, lets day 31
    // pass in any month, and ignores the seconds.
    return fields.month >= 1 && fields.month <= 12 && fields.day >= 1 && fields.day <= 31
           && fields.hours <= 24 && fields.minutes <= 60;
}

QDateTime inUTC(const Fields &fields)
{
    using namespace std::chrono;
    // Months and days are added as counts, so values past the end carry over: month 13 of 2023 is
    // January 2024, and February 30 of 2023 is March 2.
    const sys_days firstOfMonth = (year(fields.year) / January + months(fields.month - 1)) / 1;
    const seconds sinceEpoch = firstOfMonth.time_since_epoch() + days(fields.day - 1) + hours(fields.hours)
                               + minutes(fields.minutes) + seconds(fields.seconds);
    return QDateTime::fromSecsSinceEpoch(sinceEpoch.count(), Qt::UTC);
}

QDateTime inLocalTime(const Fields &fields)
{
    // UTC serves here only to carry fields that are out of range; the resulting date and time are
    // then taken as local wall-clock time.
    const QDateTime carried = inUTC(fields);
    // The round trip moves a time that summer time skips to one that exists.
    return QDateTime::fromMSecsSinceEpoch(QDateTime(carried.date(), carried.time()).toMSecsSinceEpoch());
}

/// In English, whatever the user's locale.
QString write(const QDateTime &date, Zone zone, QStringView format)
{
    return QLocale::c().toString(zone == Zone::UTC ? date.toUTC() : date.toLocalTime(), format);
}

/// Keeps a count from outside within what a date can hold.
qint64 wholeMsecs(double msecs)
{
    // The clamp must come before the cast, because converting a double that does not fit an
    // integer is undefined. NaN would pass through the clamp, so it is turned into 0 separately.
    constexpr double limit = 8.64e15;
    return std::isnan(msecs) ? 0 : static_cast<qint64>(std::clamp(msecs, -limit, limit));
}

bool isBlankDate(const QString &text)
{
    return text.isEmpty() || text == "1900-01-01 00:00:00";
}

// The wider test, used by niceDate() and onlyHourMinutes(); niceDateNoTime() keeps to
// isBlankDate().
bool isNoDate(const QString &text)
{
    return isBlankDate(text) || text == "[class String]";
}

QString dayAndMonth(const Fields &fields)
{
    return QString::number(fields.day) + ' ' + QLocale::c().monthName(fields.month, QLocale::ShortFormat);
}

/// The offset goes into the zone of a date text as hours and minutes, "+0530": a half, a quarter and
/// three quarters of an hour become minutes, and other digits stand as the minutes that they say. No
/// value where they are no minutes.
std::optional<int> zoneMinutes(double offsetHours)
{
    constexpr int hundred = 100;
    const double size = std::abs(offsetHours);
    // An offset of 5.5 becomes "550", then "0550", then "0530", which is 5 * 60 + 30 = 330
    // minutes. The leading zero also gives an offset of 0 the two digits that are cut off below.
    QString digits = numberToText(size * hundred);
    if (size < 10)
        digits.prepend(u'0');
    static const QHash<QString, QString> quarters{{"50", "30"}, {"25", "15"}, {"75", "45"}};
    digits = digits.chopped(2) + quarters.value(digits.right(2), digits.right(2));
    bool isWhole = false;
    // More than four characters means a finer fraction, as "0512.3" for 5.123, and is refused. So
    // is 5.7, whose "70" cannot be minutes.
    const int hoursAndMinutes = digits.size() <= 4 ? digits.toInt(&isWhole) : 0;
    if (!isWhole || hoursAndMinutes % hundred >= 60)
        return std::nullopt;
    const int minutes = hoursAndMinutes / hundred * 60 + hoursAndMinutes % hundred;
    // The digits were built from the size alone, so the sign is put back here.
    return offsetHours < 0 ? -minutes : minutes;
}

} // namespace

QString dateToString(const QDateTime &date)
{
    return write(date, Zone::Local, dateTimeFormat);
}

QString dateToStringUTC(const QDateTime &date)
{
    return write(date, Zone::UTC, dateTimeFormat);
}

QString dateToUTC(const QDateTime &date)
{
    // Unlike the texts above, this one has the ISO form with a "T" in the middle and a "Z" at the
    // end.
    return date.toUTC().toString(Qt::ISODate);
}

QString dateToStringOnlyDateWithDashes(const QDateTime &date)
{
    return write(date, Zone::Local, dateFormat);
}

QString dateToStringUTConlyDateWithDashes(const QDateTime &date)
{
    return write(date, Zone::UTC, dateFormat);
}

QString dateToStringUTCNoSeconds(const QDateTime &date)
{
    return removeSeconds(dateToStringUTC(date));
}

QString dateToStringUTConlyHour(const QDateTime &date)
{
    return write(date, Zone::UTC, u"yyyyMMddHH");
}

QString dateToStringUTConlyDate(const QDateTime &date)
{
    return write(date, Zone::UTC, u"yyyyMMdd");
}

QString dateToStringUTConlyDateNice(const QDateTime &date)
{
    return addDelimeter(dateToStringUTConlyDateWithDashes(date), " UTC");
}

QString niceDateDayDateHour(const QDateTime &date)
{
    return write(date, Zone::Local, u"dddd dd, HH:mm");
}

QDateTime stringToDate(const QString &text, Zone zone)
{
    if (text.isEmpty())
        return {};
    // A "Z" straight after the seconds wins over the zone that the caller asked for.
    return zone == Zone::UTC || text.mid(19, 1) == "Z" ? inUTC(fieldsOf(text)) : inLocalTime(fieldsOf(text));
}

QDateTime stringUTCToDate(const QString &text)
{
    return stringToDate(text, Zone::UTC);
}

bool isNullDate(const QString &text)
{
    return text.isEmpty() || text == "null";
}

QString niceDate(const QString &text, const QDateTime &now)
{
    if (isNoDate(text))
        return {};
    const Fields fields = fieldsOf(text);
    // Copied as characters, so leading zeros stay and the time is not moved to another zone.
    const QString time = text.mid(11, 2) + ':' + text.mid(14, 2);
    // Seen in 2023, "2021-03-05 07:08:00" becomes "5/3/21 07:08", while the same day of 2023
    // becomes "5 Mar 07:08". In the current year, fields that are not possible give back the text
    // unchanged.
    if (fields.year != now.toLocalTime().date().year())
        return QString("%1/%2/").arg(fields.day).arg(fields.month) + text.mid(2, 2) + ' ' + time;
    return isPossible(fields) ? dayAndMonth(fields) + ' ' + time : text;
}

QString niceDateNoTime(const QString &text)
{
    if (isBlankDate(text))
        return {};
    const Fields fields = fieldsOf(text);
    return isPossible(fields) ? dayAndMonth(fields) + ' ' + QString::number(fields.year) : text;
}

QString fixUTCstring(const QString &text)
{
    // The text is relabelled, not converted, so it must already be in UTC.
    return setCharAt(text, 'T', 10) + 'Z';
}

QString onlyHourMinutes(const QString &text)
{
    return isNoDate(text) ? QString() : text.mid(11, 5);
}

QString removeSeconds(const QString &text)
{
    // Cuts the last three characters whatever they are; a text of three or fewer becomes empty.
    return text.size() > 3 ? text.chopped(3) : QString();
}

QString removeSecondsIfMissing(const QString &text)
{
    return text.mid(16, 3) == ":00" ? removeSeconds(text) : text;
}

QString removeSecondsYear(const QString &text)
{
    // "2023-05-01 12:30:00" becomes "01/05 12:30".
    return text.mid(8, 2) + '/' + text.mid(5, 2) + ' ' + text.mid(11, 5);
}

QString UTCtoLocal(const QString &text)
{
    return isNullDate(text) ? QString() : dateToString(stringUTCToDate(text));
}

QString timeZoneToUTC(const QString &text, double offsetHours)
{
    const std::optional<int> minutes = zoneMinutes(offsetHours);
    // Local time is ahead of UTC by the offset, hence the minus: 12:00 at 5.5 hours becomes 06:30.
    // Reading the text as UTC keeps the device's own zone and summer time out of the sum.
    return isNullDate(text) || !minutes ? QString() : addToDate(text, -*minutes, Zone::UTC);
}

QString addToDate(const QString &text, double minutes, Zone zone)
{
    return write(addToDateDt(stringToDate(text, zone), minutes), zone, dateTimeFormat);
}

QDateTime addToDateDt(const QDateTime &date, double minutes)
{
    // Fractions of a minute count: 1.5 adds 90,000 ms.
    return date.addMSecs(wholeMsecs(minutes * 60'000));
}

int dateToHourDiv10(const QString &text)
{
    const QTime time = stringToDate(text).time();
    // 14:37 gives 14 * 10 + 3 = 143; a time that cannot be read gives 0.
    return time.isValid() ? time.hour() * 10 + time.minute() / 10 : 0;
}

int dateToMinutes(const QString &text)
{
    // Whole minutes since the epoch; times before 1970 come out positive as well.
    return static_cast<int>(std::abs(stringToDate(text).toSecsSinceEpoch()) / 60);
}

int utcHourToLocal(double tenths, double offset)
{
    constexpr double day = 240;
    // The day has 240 units, so 15 of offset shift by 10 units, one hour. From 230, an offset of
    // 30 leads to 250, which wraps to 10; exactly 240 is left as it is.
    const double shifted = tenths + offset / 1.5;
    if (shifted > day)
        return toInt32(shifted - day);
    return toInt32(shifted < 0 ? shifted + day : shifted);
}

int maxMonthDate(int month, int year)
{
    // The year only chooses between a leap year and a common one, which matters for February. A
    // month outside 1 to 12 makes the date invalid and gives 28.
    const QDate first(year % 4 == 0 ? 2004 : 2001, month, 1);
    return first.isValid() ? first.daysInMonth() : 28;
}

QDateTime epochToDate(double seconds)
{
    // Through wholeMsecs(), NaN becomes the epoch itself and huge counts stop at the limit.
    return QDateTime::fromMSecsSinceEpoch(wholeMsecs(seconds * 1000));
}

qint64 dateToEpoch(const QDateTime &date)
{
    // Dividing as a double keeps the fraction for the rounding: 1600 ms give 2 seconds, not 1.
    return static_cast<qint64>(roundHalfUp(static_cast<double>(date.toMSecsSinceEpoch()) / 1000));
}

bool checkIsExpiredEpoch(qint64 seconds, const QDateTime &now)
{
    // The second of expiry itself does not yet count as expired.
    return now.toSecsSinceEpoch() > seconds;
}

} // namespace pelorin
