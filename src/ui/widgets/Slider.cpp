/*
 * Carries a press on the track from its acceptance to its release. While it lasts, a frame loop
 * polls the pointer, settles whether the drag is vertical or horizontal, and lets the subclass's
 * follow() move the thumb only when it is horizontal. A surrounding scroller is held back from the
 * press until the drag proves vertical or ends. The press record exists exactly as long as the
 * press, also when the slider is disabled midway.
 */
#include "ui/widgets/Slider.h"

#include "format/Numbers.h"
#include "platform/Surface.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"

#include <cmath>

namespace pelorin {
namespace {

constexpr double heldHoldArea = 100;
/// How far a finger goes, in the slider's units, before its direction is judged.
constexpr QSizeF undecidedReach(2, 20);

} // namespace

Slider::Slider(Surface &surface, FrameClock &frames, View view, Settings settings, QList<Thumb> thumbs,
               Direction initial)
    : surface_(surface)
    , view_(std::move(view))
    , settings_(std::move(settings))
    , thumbs_(std::move(thumbs))
    , initialDirection_(initial)
    , dragStep_(frames)
{
    for (int thumb = 0; thumb < thumbs_.size(); ++thumb) {
        thumbs_[thumb].label.setVisible(settings_.isshowtext);
        putText(thumb, int(settings_.scale.slidermin));
    }
    connect(&surface, &Surface::pressed, this, &Slider::press);
    connect(&surface, &Surface::released, this, &Slider::release);
}

Slider::~Slider()
{
    // The scroller may outlive the slider, and would otherwise keep the enlarged hold area if the
    // slider goes in mid-press.
    freeScroller();
}

void Slider::enable()
{
    dragStep_.stop();
    isEnabled_ = true;
}

void Slider::disable()
{
    // Only the following stops. The press record stays, so release() still clears the mask, frees
    // the scroller and signals the end.
    dragStep_.stop();
    isEnabled_ = false;
}

void Slider::putText(int thumb, int value)
{
    thumbs_[thumb].value = value;
    const QString number = settings_.fixcomma && value >= 0 ? addComma(value) : QString::number(value);
    thumbs_[thumb].label.setText(thumbs_[thumb].prefix + number + settings_.addtext);
}

void Slider::press(QPointF point)
{
    if (!isEnabled_ || !view_.isHit(point) || (settings_.accepts && !settings_.accepts()))
        return;
    if (!view_["sliderback"].covers(point) || !view_.isEnabled()) {
        emit down();
        return;
    }

    const QPointF start = view_.fromSurface(point);
    press_ = Press{nearestThumb(start.x()), initialDirection_, start};
    holdScroller();
    view_["slidermask"].setOn(settings_.ischangecolor);
    dragStep_.start([this] { drag(); });
    emit pressed();
}

int Slider::nearestThumb(double x) const
{
    const double toFirst = std::abs(thumbs_.first().button.x() - x);
    // Cutting off the fraction favours the last thumb: with thumbs at 10 and 21 and a press at
    // 15.2, the distances are 5.2 and 5, so the last is taken. Thumbs at the same place also give
    // the last.
    const double toLast = std::trunc(std::abs(thumbs_.last().button.x() - x));
    return toFirst < toLast ? 0 : int(thumbs_.size()) - 1;
}

void Slider::drag()
{
    if (!view_)
        return dragStep_.stop();
    const QPointF point = view_.fromSurface(surface_.pointer());
    // The first frame has no earlier point to compare with, so the direction is judged from the
    // second frame at the earliest.
    if (press_->slidedirection == Direction::Undecided && press_->previous)
        decideDirection(point);
    press_->previous = point;
    if (moveThumb(point))
        emit move();
}

void Slider::decideDirection(QPointF point)
{
    const QPointF way = point - press_->start;
    if (std::abs(way.x()) <= undecidedReach.width() && std::abs(way.y()) <= undecidedReach.height())
        return;
    // The latest movement decides, not the whole way, unless the finger rests in this frame. A
    // finger resting at (3, 12) from its start has left the undecided zone sideways, yet is judged
    // vertical because 3 is less than 12. Equal parts count as horizontal.
    const QPointF step = point == *press_->previous ? way : point - *press_->previous;
    press_->slidedirection =
        std::abs(step.x()) < std::abs(step.y()) ? Direction::Vertical : Direction::Horizontal;
    // The touch now belongs to the scroller; the direction is not judged again, so the thumb stays
    // put for the rest of the press.
    if (press_->slidedirection == Direction::Vertical)
        freeScroller();
}

bool Slider::moveThumb(QPointF point)
{
    if (press_->slidedirection != Direction::Horizontal)
        return false;
    const View button = thumbs_[press_->thumb].button;
    const double before = button.x();
    follow(press_->thumb, point);
    return button.x() != before;
}

void Slider::release()
{
    // The surface reports every release, also of presses this slider did not accept.
    if (!press_)
        return;
    // The finger may have gone on since the last frame.
    if (view_ && dragStep_.isActive())
        moveThumb(view_.fromSurface(surface_.pointer()));
    dragStep_.stop();
    // Cleared before the signal, so ispressed() is already false for those who handle set().
    press_.reset();
    view_["slidermask"].setOn(false);
    freeScroller();
    emit set();
}

void Slider::holdScroller()
{
    heldScroller_ = settings_.scroller ? settings_.scroller() : nullptr;
    if (heldScroller_)
        heldScroller_->setHoldArea(heldHoldArea);
}

void Slider::freeScroller()
{
    // Emptying the pointer first makes a second call harmless, as after a vertical drag. The hold
    // area returns to the default of the settings, not to a remembered value.
    if (const QPointer<TouchScroll> scroller = std::exchange(heldScroller_, nullptr))
        scroller->setHoldArea(TouchScroll::Settings().holdArea);
}

} // namespace pelorin
