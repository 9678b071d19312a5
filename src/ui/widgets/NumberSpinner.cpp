/*
 * Steps through a list of numbers, each with a display text, and writes the current one to the
 * view. A press starts a frame loop that repeats while the finger stays down, and the release
 * makes the single step of a tap. A swipe instead rolls a tween over the entries, and a short
 * guard keeps its release from pressing a button too. All user steps pass through goTo(), which
 * keeps value, position and text in line.
 */
#include "ui/widgets/NumberSpinner.h"

#include "format/Numbers.h"
#include "platform/Surface.h"

#include <cmath>

namespace pelorin {
namespace {

constexpr int framesBeforeRepeat = 15;
constexpr double swipePixelsPerEntry = 2;
constexpr Millis swipeTimePerEntry = 100ms;
constexpr Millis swipeGuardTime = 50ms;

QList<double> entriesBetween(double min, double max, double step)
{
    // Repeated adding drifts: 0.1 three times gives slightly more than 0.3, and without the
    // tolerance a range up to 0.3 would lose its last entry. A step of zero or less gives no
    // entries instead of an endless loop.
    constexpr double roundingError = 1e-9;
    const bool whole = step == std::trunc(step);
    QList<double> entries;
    for (double value = min; step > 0 && value <= max + roundingError; value += step)
        entries.append(whole ? value : roundToDecimal(value, 1));
    return entries;
}

} // namespace

NumberSpinner::NumberSpinner(Surface &surface, FrameClock &frames, View view, Settings settings)
    : surface_(surface)
    , view_(std::move(view))
    , settings_(std::move(settings))
    , hold_(frames)
    , swipeslider_(surface, frames.clock(), view_)
    , swipeGuard_(frames.clock())
    , tween_(frames)
{
    if (settings_.sliderRange.isEmpty())
        settings_.sliderRange =
            entriesBetween(settings_.slidermin, settings_.slidermax, settings_.sliderstep);
    // Only entries beyond the given texts are filled in with their numbers, so every entry has a
    // text to index.
    for (const double entry : settings_.sliderRange.mid(settings_.sliderDisplayRange.size()))
        settings_.sliderDisplayRange.append(numberToText(entry));
    showValue(settings_.slidervalue);

    // The recogniser has connected first, so a swipe is known by the time its release arrives here.
    connect(&swipeslider_, &SwipeRecogniser::swiped, this, &NumberSpinner::onGestureSwipeSlider);
    connect(&surface, &Surface::pressed, this, &NumberSpinner::press);
    connect(&surface, &Surface::released, this, &NumberSpinner::release);
}

void NumberSpinner::showValue(double value)
{
    // A roll still under way would overwrite the new value on its next frame.
    tween_.stop();
    settings_.slidervalue = value;
    getSliderCount();
    showText();
}

void NumberSpinner::getSliderCount()
{
    const QList<double> &entries = settings_.sliderRange;
    // Written as a negation so that a NaN value is caught here too.
    if (entries.isEmpty() || !(slidervalue() <= entries.last())) {
        slidercount_ = 0;
        sliderdisplayvalue_.clear();
        return;
    }
    // Counts the entries not above the value: among 1, 2 and 3, a value of 2.5 gives 2, the
    // position of entry 2.
    slidercount_ = int(std::upper_bound(entries.begin(), entries.end(), slidervalue()) - entries.begin());
    if (slidercount_ > 0)
        sliderdisplayvalue_ = settings_.sliderDisplayRange[slidercount_ - 1];
}

void NumberSpinner::showText()
{
    const bool padded = settings_.slideraddzero && textToNumber(sliderdisplayvalue_) < 10;
    view_["nText"].setText((padded ? '0' + sliderdisplayvalue_ : sliderdisplayvalue_) + settings_.sliderunit);
}

void NumberSpinner::goTo(int position)
{
    // Needs at least one entry, as the clamp's bounds would cross otherwise. press() ensures it by
    // refusing an empty list, and steps and swipes both depend on an accepted press.
    slidercount_ = std::clamp(position, 1, entryCount());
    settings_.slidervalue = settings_.sliderRange[slidercount_ - 1];
    sliderdisplayvalue_ = settings_.sliderDisplayRange[slidercount_ - 1];
    showText();
}

void NumberSpinner::press(QPointF point)
{
    isPressed_ = entryCount() > 0 && view_.isHit(point) && (!settings_.accepts || settings_.accepts());
    if (!isPressed_)
        return;
    loopcount_ = 0;
    hold_.start([this] {
        // The first 15 calls only count; from the 16th on, each frame makes a step.
        if (++loopcount_ > framesBeforeRepeat)
            checkButtons();
    });
}

void NumberSpinner::release(QPointF point)
{
    hold_.stop();
    // A tap makes its only step here, and a long hold makes one more on lifting.
    if (std::exchange(isPressed_, false) && view_.isHit(point))
        checkButtons();
}

void NumberSpinner::checkButtons()
{
    const auto touches = [this](const QString &child) {
        return !swipeGuard_.isActive() && view_[child].isHit(surface_.pointer());
    };
    if (touches("bUp")) {
        goTo(slidercount_ + 1);
    } else if (touches("bDown")) {
        goTo(slidercount_ - 1);
    } else if (touches("area")) {
        // A touch on the value halts a roll at the entry it has reached.
        tween_.stop();
    } else {
        // Off the controls, or while the guard runs, nothing steps and the repeat ends until the
        // next press.
        hold_.stop();
        return;
    }
    emit set();
}

void NumberSpinner::onGestureSwipeSlider(double offset)
{
    offset = std::trunc(offset);
    const auto onArea = [&](double shareBack) {
        // Looks at the end, the middle and the start of the stroke, so a swipe that only begins,
        // ends or passes its middle on the area counts.
        return view_["area"].covers(surface_.pointer() - QPointF(0, offset * shareBack));
    };
    if (!isPressed_ || std::abs(offset) <= 1 || !(onArea(0) || onArea(0.5) || onArea(1)))
        return;

    swipeGuard_.start(swipeGuardTime, [] {});
    // An upward stroke has a negative offset and raises the position. From 5 of 12 entries, an
    // offset of -20 aims at 15, is cut to 12, and takes 7 times 100 ms.
    const int target =
        std::clamp(int(roundHalfUp(slidercount_ - offset / swipePixelsPerEntry)), 1, entryCount());
    tween_.start(
        {.from = double(slidercount_),
         .to = double(target),
         .duration = swipeTimePerEntry * std::abs(target - slidercount_)},
        [this](double position) { goTo(int(position)); },
        [this] {
            swipeGuard_.stop();
            emit set();
        });
}

} // namespace pelorin
