#pragma once

#include "dialogs/Dialog.h"
#include "format/Dates.h"
#include "ui/widgets/DateElements.h"

#include <QObject>

namespace pelorin {

class DialogView;
class FrameClock;
class Surface;
class WheelColumn;

/// The dialogs "datePicker" and "dateTimePicker": a date, or a date and a time, on wheels.
class DatePicker : public QObject
{
public:
    struct Request {
        QString title;
        QString subtitle;
        /// Who asks. Some sources keep the dialog open.
        QString source;
        /// Without one, the last date shows again.
        std::optional<QDateTime> date;
        /// OK refuses a date beyond these.
        std::optional<QDateTime> older;
        std::optional<QDateTime> newer;
        bool hasBack = false;
        bool withTime = false;
    };

    DatePicker(Surface &surface, FrameClock &frames, DialogView &dialogs);

    /// Extends the years on offer up to the current one.
    void initDatePicker();
    void startDatePicker(Request request);

    /// The date on the wheels; at midnight where they have no time.
    QDateTime datePickerDate() const { return date_; }
    qint64 datePickerEpoch() const { return dateToEpoch(date_); }
    /// "2024-03-05", as the wheels read.
    QString datePickerDateStr() const { return inZone(date_).date().toString(Qt::ISODate); }

private:
    Dialog describe(const QString &id);
    QDateTime inZone(const QDateTime &date) const
    {
        return zone_ == Zone::UTC ? date.toUTC() : date.toLocalTime();
    }
    void addDatePickerHandlers();
    void showDatePicker();
    void showAt(const QDateTime &date);
    void showIn(Zone zone);
    void showDays(const DateElements &elements);
    DateElements readWheels() const;
    void getDateFromDatePicker();
    void datePickerLocked();
    void datePickerOK();
    void refuse(const QString &complaint, const QDateTime &bound);

    Surface &surface_;
    FrameClock &frames_;
    DialogView &dialogs_;
    Request request_;
    QDateTime date_;
    Zone zone_ = Zone::UTC;
    int lastYear_;
    /// The length of the month that the day wheel is filled for.
    int monthDays_ = 0;
    /// They go with the open dialog; one without a time has no hour and minutes.
    QPointer<WheelColumn> day_, month_, year_, hour_, minutes_;
};

} // namespace pelorin
