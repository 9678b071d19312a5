/*
 * Lets the user choose a date, or a date and a time, on wheels. startDatePicker() stores the
 * request and opens the dialog, whose set-up makes the wheels and fills them from date_. When a
 * wheel locks, the rows are read back into date_, and OK reads them once more before it checks the
 * bounds. date_ holds a moment, while zone_ decides how that moment is split into rows and put
 * together again. The wheels go with the dialog, so the pointers to them are null between two
 * openings.
 */
#include "dialogs/DatePicker.h"

#include "dialogs/DialogView.h"
#include "format/Numbers.h"
#include "ui/widgets/WheelColumn.h"

namespace pelorin {
namespace {

constexpr int firstYear = 2013;
constexpr int earliestLastYear = 2020;
constexpr int monthsOfYear = 12;
/// The older bound until a request brings its own: 13 December 2019.
constexpr qint64 initialOlderEpoch = 1576195200;

QString dialogId(bool withTime)
{
    return withTime ? QStringLiteral("dateTimePicker") : QStringLiteral("datePicker");
}

bool isPositionHistory(const QString &source)
{
    return source == "positionHistoryStart" || source == "positionHistoryEnd";
}

bool staysOpenAtOK(const QString &source)
{
    return isPositionHistory(source)
           || QStringList{"vesselEventsStart", "vesselEventsEnd", "trackStart", "trackEnd"}.contains(source);
}

QStringList numbers(int first, int last, QString (*write)(double) = numberToText)
{
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts.append(write(number));
    return texts;
}

/// Three copies, standing on the middle one, let the wheel turn past either end of \a items.
void enableRound(WheelColumn &wheel, const QStringList &items, int row)
{
    // Rows count from 1. March in twelve months is row 12 + 3 = 15 of 36.
    wheel.enable(items + items + items, int(items.size()) + row);
}

int foldedRow(const WheelColumn &wheel, int count)
{
    // Undoes enableRound(): row 15 of the months gives 14 % 12 + 1 = 3. Taking 1 off first keeps
    // December at 12, where 12 % 12 would give 0.
    return (wheel.row() - 1) % count + 1;
}

} // namespace

DatePicker::DatePicker(Surface &surface, FrameClock &frames, DialogView &dialogs)
    : surface_(surface)
    , frames_(frames)
    , dialogs_(dialogs)
    , request_{.title = "Select a date", .older = epochToDate(initialOlderEpoch)}
    , date_(frames.clock().now())
    , lastYear_(earliestLastYear)
{
    for (const bool withTime : {false, true})
        dialogs.define(describe(dialogId(withTime)));
}

Dialog DatePicker::describe(const QString &id)
{
    const auto dismissError = [this] {
        showIn(Zone::UTC);
        dialogs_["errorClip"].hide();
    };
    return {
        .id = id,
        .background = true,
        .holdsFrameRate = true,
        .setUp = [this] { addDatePickerHandlers(); },
        .taps =
            {
                {"bClose", dialogs_.closeLater(), [this] { return !isPositionHistory(request_.source); }},
                {"bClose"},
                {"bOK", after(tapDelay, [this] { datePickerOK(); })},
                {"bBack"},
                {"bLocal", atOnce([this] { showIn(Zone::Local); })},
                {"bUTC", atOnce([this] { showIn(Zone::UTC); })},
                {"bNow", atOnce([this] { showAt(frames_.clock().now()); })},
                {.control = "errorClip", .steps = atOnce(dismissError), .flashes = false},
            },
    };
}

void DatePicker::initDatePicker()
{
    // A clock that stands before 2020 still leaves the years 2013 to 2020 on offer.
    lastYear_ = std::max(earliestLastYear, frames_.clock().now().toUTC().date().year());
}

void DatePicker::startDatePicker(Request request)
{
    request_ = std::move(request);
    date_ = request_.date.value_or(date_);
    // An open dialog of the same kind is refilled in place. Otherwise showMessage() runs the
    // set-up, which fills the wheels from request_ and date_, so both must be set by now.
    if (const QString id = dialogId(request_.withTime); dialogs_.isOpen(id))
        showDatePicker();
    else
        dialogs_.showMessage(id);
    dialogs_["errorClip"].hide();
}

void DatePicker::addDatePickerHandlers()
{
    // Gives null for a wheel that the open dialog does not show. The code that fills and reads the
    // wheels tests for this with the hour and the minutes, but needs the other three.
    const auto wheel = [this](const QString &name) -> WheelColumn * {
        if (!dialogs_[name].isVisible())
            return nullptr;
        auto &column = dialogs_.keep<WheelColumn>(surface_, frames_, dialogs_[name],
                                                  [this] { return dialogs_.acceptsPresses(); });
        connect(&column, &WheelColumn::locked, this, &DatePicker::datePickerLocked);
        return &column;
    };
    day_ = wheel("elementDate");
    month_ = wheel("elementMonth");
    year_ = wheel("elementYear");
    hour_ = wheel("elementHour");
    minutes_ = wheel("elementMinutes");
    showDatePicker();
}

void DatePicker::showDatePicker()
{
    const DateElements shown = DateElements::of(inZone(date_));
    showDays(shown);
    enableRound(*month_, shortMonthNames(), shown.month);
    // Row 1 is firstYear, so 2024 is row 2024 - 2013 + 1 = 12.
    year_->enable(numbers(firstYear, lastYear_), shown.year - firstYear + 1);
    if (hour_) {
        // Hours and minutes start at 0 but rows at 1, so 23:59 stands on rows 24 and 60.
        hour_->enable(numbers(0, 23, addzeros), shown.hour + 1);
        minutes_->enable(numbers(0, 59, addzeros), shown.minute + 1);
    }
    dialogs_["title_text"].setText(request_.title);
    dialogs_["subtitle_text"].setText(request_.subtitle);
    dialogs_.view().set("backable", request_.hasBack);
    dialogs_["bLocal"].setOn(zone_ == Zone::Local);
    dialogs_["bUTC"].setOn(zone_ == Zone::UTC);
}

void DatePicker::showAt(const QDateTime &date)
{
    date_ = date;
    showDatePicker();
}

void DatePicker::showIn(Zone zone)
{
    zone_ = zone;
    showDatePicker();
}

void DatePicker::showDays(const DateElements &elements)
{
    // Must change together with the wheel's rows, since readWheels() folds the day by this length.
    monthDays_ = maxMonthDate(elements.month, elements.year);
    enableRound(*day_, numbers(1, monthDays_), elements.day);
}

DateElements DatePicker::readWheels() const
{
    const int year = firstYear + year_->row() - 1;
    const int month = foldedRow(*month_, monthsOfYear);
    // Folds by the length that the wheel is filled for, then caps at that of the chosen month: day
    // 31 with the month turned to April reads as 30.
    const int day = std::min(foldedRow(*day_, monthDays_), maxMonthDate(month, year));
    return {year, month, day, hour_ ? hour_->row() - 1 : 0, minutes_ ? minutes_->row() - 1 : 0};
}

void DatePicker::getDateFromDatePicker()
{
    date_ = zone_ == Zone::UTC ? dateFromElementsUTC(readWheels()) : dateFromElementsLocal(readWheels());
}

void DatePicker::datePickerLocked()
{
    // Refills the day wheel where the length of the month changes, with the day already capped.
    // From January to March it stays as it is, as both have 31 days.
    if (const DateElements chosen = readWheels(); maxMonthDate(chosen.month, chosen.year) != monthDays_)
        showDays(chosen);
    getDateFromDatePicker();
    dialogs_["errorClip"].hide();
}

void DatePicker::datePickerOK()
{
    // The dialog may have gone since the tap.
    if (!day_)
        return;
    getDateFromDatePicker();
    // A date equal to a bound passes. The newer bound is checked first, so one complaint shows at
    // a time.
    if (request_.newer && date_ > *request_.newer)
        refuse("Date should be before ", *request_.newer);
    else if (request_.older && date_ < *request_.older)
        refuse("Date should be after ", *request_.older);
    else if (!staysOpenAtOK(request_.source))
        dialogs_.doHideMessageClip();
}

void DatePicker::refuse(const QString &complaint, const QDateTime &bound)
{
    // Moves the wheels to the bound first, because datePickerDateStr() reads date_ and the
    // complaint has to name the bound, in the zone on show.
    showAt(bound);
    dialogs_["errorClip"].setText(complaint + niceDateNoTime(datePickerDateStr()));
    dialogs_["errorClip"].show();
}

} // namespace pelorin
