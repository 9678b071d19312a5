/*
 * Converts between a QDateTime and the bare numbers a user dials. The UTC conversion does all the
 * carrying; the local one takes its date and time of day and reads them again in the system's
 * zone.
 */
#include "ui/widgets/DateElements.h"

#include <QLocale>

namespace pelorin {

DateElements DateElements::of(const QDateTime &date)
{
    return {date.date().year(), date.date().month(), date.date().day(), date.time().hour(),
            date.time().minute()};
}

QDateTime dateFromElementsUTC(const DateElements &elements, int second)
{
    // Counts on from 1 January, months before days: 31 April goes to 1 April, then 30 days further
    // to 1 May. Adding months to a first of the month never has to shorten the day.
    const QDate day = QDate(elements.year, 1, 1).addMonths(elements.month - 1).addDays(elements.day - 1);
    return day.startOfDay(Qt::UTC).addSecs((elements.hour * 60 + elements.minute) * 60 + second);
}

QDateTime dateFromElementsLocal(const DateElements &elements)
{
    const QDateTime carried = dateFromElementsUTC(elements);
    // The round trip moves a time that summer time skips to one that exists.
    return QDateTime::fromSecsSinceEpoch(QDateTime(carried.date(), carried.time()).toSecsSinceEpoch());
}

QString dateFromElementsNoSeconds(const DateElements &elements)
{
    // The doubled percent sign prints as one, so the result holds the escaped space "%20".
    return QString::asprintf("%d-%d-%d%%20%d:%d", elements.year, elements.month, elements.day, elements.hour,
                             elements.minute);
}

QStringList shortMonthNames()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(QLocale::c().monthName(month, QLocale::ShortFormat));
    return names;
}

} // namespace pelorin
