#pragma once

#include "platform/Tween.h"
#include "ui/widgets/SwipeRecogniser.h"

#include <QStringList>

namespace pelorin {

/// Shows one entry of an ordered list in a `Spinner` view, and steps through the list by its Up and
/// Down buttons, by holding one, or by a vertical swipe. It listens while it lives.
class NumberSpinner : public QObject
{
    Q_OBJECT

public:
    struct Settings {
        double slidervalue = 0;
        double slidermin = 0;
        double slidermax = 0;
        /// A fractional step gives entries in tenths.
        double sliderstep = 1;
        /// The entries in rising order. Without any, they are built from the bounds and the step.
        QList<double> sliderRange;
        /// A text for each entry. Without any, entries show as their numbers.
        QStringList sliderDisplayRange;
        QString sliderunit;
        /// Numbers below 10 get a leading zero.
        bool slideraddzero = false;
        /// Asked about each press on the view: whether it is this spinner's to take. Without it, all are.
        std::function<bool()> accepts;
    };

    NumberSpinner(Surface &surface, FrameClock &frames, View view, Settings settings);

    double slidervalue() const { return settings_.slidervalue; }
    /// Shows the last entry that is not above \a value, without a signal. The value itself is kept.
    void showValue(double value);

signals:
    /// A step or a swipe is complete, or the value was tapped.
    void set();

private:
    int entryCount() const { return int(settings_.sliderRange.size()); }
    void getSliderCount();
    void showText();
    void goTo(int position);
    void press(QPointF point);
    void release(QPointF point);
    void checkButtons();
    void onGestureSwipeSlider(double offset);

    Surface &surface_;
    View view_;
    Settings settings_;
    /// The current entry, counted from 1; 0 while the value lies outside the entries.
    int slidercount_ = 0;
    QString sliderdisplayvalue_;
    bool isPressed_ = false;
    int loopcount_ = 0;
    FrameLoop hold_;
    SwipeRecogniser swipeslider_;
    /// Runs just after a swipe, whose lifting finger must not work a button as well.
    Timer swipeGuard_;
    Tween tween_;
};

} // namespace pelorin
