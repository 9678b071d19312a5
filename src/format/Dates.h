#pragma once

/// Date texts: "2024-03-05 09:07:03", local or UTC by agreement between writer and reader.
///
/// They are read by position, so "2024/03/05 09:07:03" is the same date. A missing date is an
/// invalid QDateTime, and is written as the empty text.

#include <QDateTime>

namespace pelorin {

enum class Zone { Local, UTC };

QString dateToString(const QDateTime &date);
QString dateToStringUTC(const QDateTime &date);
/// "2024-03-05T09:07:03Z".
QString dateToUTC(const QDateTime &date);
/// "2024-03-05", local.
QString dateToStringOnlyDateWithDashes(const QDateTime &date);
/// "2024-03-05".
QString dateToStringUTConlyDateWithDashes(const QDateTime &date);
/// "2024-03-05 09:07".
QString dateToStringUTCNoSeconds(const QDateTime &date);
/// "2024030509".
QString dateToStringUTConlyHour(const QDateTime &date);
/// "20240305".
QString dateToStringUTConlyDate(const QDateTime &date);
/// "2024-03-05 UTC".
QString dateToStringUTConlyDateNice(const QDateTime &date);
/// "Tuesday 05, 09:07", local.
QString niceDateDayDateHour(const QDateTime &date);

/// Any text but the empty one gives a date: an unreadable field counts as 0, and a field out of
/// range carries into the next. A "Z" after the seconds means UTC, whatever \a zone says.
QDateTime stringToDate(const QString &text, Zone zone = Zone::Local);
QDateTime stringUTCToDate(const QString &text);
/// Whether \a text is empty, or the service's "null".
bool isNullDate(const QString &text);

/// "5 Mar 09:07" in the year of \a now, where an impossible date stays as it is; else "5/3/23 09:07".
QString niceDate(const QString &text, const QDateTime &now);
/// "5 Mar 2024". An impossible date stays as it is.
QString niceDateNoTime(const QString &text);
/// A UTC date text in the ISO form: "2024-03-05T09:07:03Z".
QString fixUTCstring(const QString &text);
/// "09:07".
QString onlyHourMinutes(const QString &text);
QString removeSeconds(const QString &text);
/// Removes the seconds only when they are "00".
QString removeSecondsIfMissing(const QString &text);
/// "05/03 09:07".
QString removeSecondsYear(const QString &text);

QString UTCtoLocal(const QString &text);
/// \a text is the time in a zone \a offsetHours ahead of UTC, whose digits are its hours and minutes:
/// 5.75 is 5:45, 5.2 is 5:20. Empty for an offset whose digits are no hours and minutes, such as 5.8.
QString timeZoneToUTC(const QString &text, double offsetHours);
QString addToDate(const QString &text, double minutes, Zone zone = Zone::Local);
QDateTime addToDateDt(const QDateTime &date, double minutes);
/// The hour followed by the tens of the minutes: 14:37 gives 143.
int dateToHourDiv10(const QString &text);
/// The whole minutes between 1970 and a local date text.
int dateToMinutes(const QString &text);
/// Shifts an hour of the day that is counted in tenths, 0 to 240.
int utcHourToLocal(double tenths, double offset);
/// Every fourth year counts as a leap year; a month that does not exist has 28 days.
int maxMonthDate(int month, int year);

/// NaN counts as 0.
QDateTime epochToDate(double seconds);
qint64 dateToEpoch(const QDateTime &date);
bool checkIsExpiredEpoch(qint64 seconds, const QDateTime &now);

} // namespace pelorin
