/*
 * Builds five spinners from a date and reads the date back from them. Each spinner's `set` signal
 * leads to a check that turns the numbers into a UTC time, compares it with the limits and shows
 * or hides the error bar. The spinners are found by index, so the order in which they are bound is
 * part of the contract.
 */
#include "ui/widgets/EtaEntry.h"

#include "format/Dates.h"

namespace pelorin {
namespace {

NumberSpinner::Settings counting(int value, int min, int max, bool addZero = false)
{
    return {.slidervalue = double(value),
            .slidermin = double(min),
            .slidermax = double(max),
            .slideraddzero = addZero};
}

} // namespace

EtaEntry::EtaEntry(Surface &surface, FrameClock &frames, View dialog, const DateElements &start,
                   std::optional<Limits> limits, std::function<bool()> accepts)
    : surface_(surface)
    , frames_(frames)
    , dialog_(std::move(dialog))
    , limits_(std::move(limits))
    , accepts_(std::move(accepts))
{
    show(start);
}

DateElements EtaEntry::elements() const
{
    // The indices follow the order of the bind() calls in show(); change both together.
    const auto value = [this](size_t index) { return int(spinners_[index]->slidervalue()); };
    return {value(0), value(1), value(2), value(3), value(4)};
}

void EtaEntry::show(const DateElements &elements)
{
    // A later year in the given date widens the range, since a spinner shows no entry for a value
    // above its last.
    const int lastYear = std::max(frames_.clock().now().date().year(), elements.year);
    NumberSpinner::Settings months = counting(elements.month, 1, 12);
    months.sliderDisplayRange = shortMonthNames();

    // The old spinners go first, and their connections with them, so no two spinners listen on the
    // same view.
    spinners_.clear();
    bind("sliderYearClip", counting(elements.year, 1970, lastYear));
    bind("sliderMonthClip", std::move(months));
    bind("sliderDayClip", counting(elements.day, 1, 31));
    bind("sliderHourClip", counting(elements.hour, 0, 23, true));
    bind("sliderMinutesClip", counting(elements.minute, 0, 59, true));
}

void EtaEntry::bind(const QString &name, NumberSpinner::Settings settings)
{
    settings.accepts = accepts_;
    spinners_.push_back(
        std::make_unique<NumberSpinner>(surface_, frames_, dialog_[name], std::move(settings)));
    connect(spinners_.back().get(), &NumberSpinner::set, this, &EtaEntry::checkIfDateIsWithinLimits);
}

void EtaEntry::checkIfDateIsWithinLimits()
{
    const QString message = limits_ ? complaint(*limits_) : QString();
    dialog_["errorClip.dtext"].setText(message);
    dialog_["errorClip"].setVisible(!message.isEmpty());
}

QString EtaEntry::complaint(const Limits &limits) const
{
    const auto nice = [this](const QDateTime &date) {
        return niceDate(dateToStringUTC(date), frames_.clock().now());
    };
    // The spinners know no seconds, so a minute passes if any part of it is within the limits.
    // With a maximum of 10:30:40, 10:30 counts as 10:30:00 and passes; with the same minimum it
    // counts as 10:30:59 and passes too.
    if (dateFromElementsUTC(elements(), 0) > limits.sliderMaxDate)
        return "Date should not be after " + nice(limits.sliderMaxDate);
    if (dateFromElementsUTC(elements(), 59) < limits.sliderMinDate)
        return "Date should not be earlier than " + nice(limits.sliderMinDate);
    return {};
}

} // namespace pelorin
