#pragma once

#include "ui/widgets/DateElements.h"
#include "ui/widgets/NumberSpinner.h"

namespace pelorin {

/// Lets the user dial a date and time on the five spinners of a dialog's `EtaSpinners`, while it lives.
class EtaEntry : public QObject
{
public:
    struct Limits {
        QDateTime sliderMinDate;
        QDateTime sliderMaxDate;

        bool checkSliderDates(const QDateTime &date) const
        {
            return sliderMinDate <= date && date <= sliderMaxDate;
        }
    };

    /// After each change a date outside \a limits, read as UTC, is reported in the dialog's error bar
    /// `errorClip`, if it has one. \a accepts says whether a press is the spinners' to take.
    EtaEntry(Surface &surface, FrameClock &frames, View dialog, const DateElements &start,
             std::optional<Limits> limits = {}, std::function<bool()> accepts = {});

    /// What the spinners show at this moment, in the middle of a swipe too.
    DateElements elements() const;
    /// The years run from 1970 to the current one, or to that of \a elements where it is later.
    void show(const DateElements &elements);

private:
    void bind(const QString &name, NumberSpinner::Settings settings);
    void checkIfDateIsWithinLimits();
    QString complaint(const Limits &limits) const;

    Surface &surface_;
    FrameClock &frames_;
    View dialog_;
    std::optional<Limits> limits_;
    std::function<bool()> accepts_;
    /// In the order of the elements.
    std::vector<std::unique_ptr<NumberSpinner>> spinners_;
};

} // namespace pelorin
