/*
 * Turns presses, wheel input and frames into positions of the content. A press that takes()
 * accepts ties the axes to the finger and starts a frame loop; move() lets the content follow once
 * the hold area is left, and release() hands over to a throw, which on a vertical scroller with a
 * step ends in a snap. press_ stands for the finger and motion_ for a throw or snap, and while
 * either is there, keepInRange() leaves the position alone.
 */
#include "ui/tovakit/utils/scroll/TouchScroll.h"

#include "format/Numbers.h"
#include "platform/Surface.h"

#include <QQuickItem>

#include <cmath>

namespace pelorin {
namespace {

constexpr double rubberBandGive = 0.5;
constexpr Millis shortestThrow = 300ms;
constexpr Millis longestThrow = 3s;
constexpr Millis reboundTime = 310ms;
constexpr Millis snapTime = 300ms;
/// About three lines of text, as the lists of a desktop move.
constexpr double wheelNotch = 48;

/// The nearest step for a slow or close arrival, else the next one in the direction of travel.
double snapTarget(double position, double velocity, double step)
{
    // With a step of 40 and a position of -93, a velocity of 0 gives -80, one of -200 gives -120
    // and one of 200 gives -80. At -118 even a velocity of 200 gives -120, which is less than 5
    // away.
    constexpr double slow = 10;
    constexpr double close = 5;
    const double nearest = roundHalfUp(position / step) * step;
    if (std::abs(velocity) < slow || std::abs(position - nearest) < close)
        return nearest;
    return std::floor(position / step) * step + (velocity > 0 ? step : 0);
}

} // namespace

TouchScroll::TouchScroll(Surface &surface, FrameClock &frames, View window, View content, Settings settings)
    : surface_(surface)
    , window_(std::move(window))
    , content_(std::move(content))
    , settings_(std::move(settings))
    , vertical_(Qt::Vertical, frames.clock(), window_, content_)
    , horizontal_(Qt::Horizontal, frames.clock(), window_, content_)
    , moveStep_(frames)
    , motion_(frames)
{
    // The vertical axis is appended last because followFinger() writes pull_ for each axis and the
    // last one stands.
    if (settings_.orientation.testFlag(Qt::Horizontal))
        axes_.append(&horizontal_);
    if (settings_.orientation.testFlag(Qt::Vertical))
        axes_.append(&vertical_);
    if (settings_.hasBar && axes_.contains(&vertical_))
        bar_.emplace(surface, frames, window_, settings_.bar);
    for (const ScrollAxis *axis : std::as_const(axes_))
        axis->setPosition(0);

    connect(&surface, &Surface::pressed, this, &TouchScroll::press);
    connect(&surface, &Surface::released, this, &TouchScroll::release);
    connect(&surface, &Surface::wheelScrolled, this, &TouchScroll::wheel);
    for (const View &view : {window_, content_}) {
        if (view)
            connect(view.item(), &QQuickItem::heightChanged, this, &TouchScroll::keepInRange);
    }
}

void TouchScroll::scrollTo(double offset)
{
    stopVantu();
    window_.settleLayout();
    vertical_.setPosition(vertical_.bounded(-offset));
    // A finger that is down is tied to the new place, or the next frame of its drag would pull the
    // content back.
    vertical_.grab(touchPoint());
}

void TouchScroll::stopVantu()
{
    motion_.stop();
    // A drag under way still counts as moved, so its release throws; without one the flag is
    // cleared.
    isMouseMoved_ = hasMoved();
    scrollspeed_ = 0;
    if (bar_)
        bar_->hide();
}

void TouchScroll::updateVantu()
{
    showBar();
    if (bar_ && !ismoving())
        bar_->fadeOut();
}

void TouchScroll::setDoMouseUpScroll(bool on)
{
    if (!std::exchange(settings_.doMouseUpScroll, on) && on && !press_)
        startThrow();
}

QPointF TouchScroll::touchPoint() const
{
    return window_.fromSurface(surface_.pointer()) / settings_.dpiScaleMultiplier;
}

bool TouchScroll::takes(QPointF point) const
{
    return !pauseAll_ && settings_.isTouchScroll && window_.isHit(point)
           && (!settings_.accepts || settings_.accepts());
}

void TouchScroll::press(QPointF point)
{
    if (!takes(point))
        return;

    // A motion that is caught here is made up for at the release, or it would stop between two steps.
    isMouseMoved_ |= motion_.isActive();
    motion_.stop();
    press_ = Press{touchPoint()};
    for (ScrollAxis *axis : std::as_const(axes_))
        axis->grab(press_->point);
    moveStep_.start([this] { move(); });
    emit pressed();
}

void TouchScroll::wheel(QPointF point, QPointF pixels, QPointF notches)
{
    if (press_ || !takes(point))
        return;
    // Taking off the mapped origin leaves a distance, free of where the window lies.
    const QPointF pixelWay = window_.fromSurface(pixels) - window_.fromSurface({});
    const double step = settings_.scrollStep.value_or(wheelNotch);
    const QPointF way = pixelWay / settings_.dpiScaleMultiplier + notches * step;
    stopVantu();
    if (settings_.scrollStep && axes_ == QList{&vertical_})
        return wheelBySteps(vertical_.along(way), step);
    for (const ScrollAxis *axis : std::as_const(axes_))
        axis->setPosition(axis->bounded(axis->position() + axis->along(way)));
    updateVantu();
}

void TouchScroll::wheelBySteps(double way, double step)
{
    wheelWay_ += way;
    // With a step of 40, a way of 25 gives no step; a second 25 makes 50, which is one step with
    // 10 kept for later.
    const double steps = std::trunc(wheelWay_ / step);
    wheelWay_ -= steps * step;
    const double from = vertical_.position();
    // The start is rounded first, since a stopped throw or snap may have left the content between
    // steps: from -93 with a step of 40, one step towards the start leads to -40.
    vertical_.setPosition(vertical_.bounded(roundHalfUp(from / step) * step + steps * step));
    updateVantu();
    if (vertical_.position() != from)
        emit stepLocked();
}

void TouchScroll::move()
{
    if (pauseAll_ || !window_)
        return moveStep_.stop();

    const QPointF touch = touchPoint();
    double way = 0;
    for (const ScrollAxis *axis : std::as_const(axes_))
        way += axis->along(touch - press_->point);
    // On a vertical scroller, 30 sideways and 9 down stay within a hold area of 10. Once the
    // finger has left the area, coming back does not stop the content. The grip dates from the
    // press, so the content then makes up the whole way at once.
    if (press_->hasLeftHoldArea || std::abs(way) >= settings_.holdArea) {
        press_->hasLeftHoldArea = isMouseMoved_ = true;
        followFinger();
        for (ScrollAxis *axis : std::as_const(axes_))
            axis->sample();
        readOut();
    }
    emit moved();
}

void TouchScroll::followFinger()
{
    for (const ScrollAxis *axis : std::as_const(axes_)) {
        const double beyond = axis->follow(touchPoint(), settings_.isStickTouch ? 0 : rubberBandGive);
        pull_ = axis == &vertical_ ? beyond : 0;
    }
}

void TouchScroll::release()
{
    // The way since the last frame counts, or the throw would start slower than the finger was.
    if (ismousedown() && !pauseAll_)
        followFinger();
    // press_ is cleared only now because ismousedown() above depends on it. A release whose press
    // was not taken ends here.
    if (!std::exchange(press_, std::nullopt))
        return;
    moveStep_.stop();
    if (window_ && isMouseMoved_ && settings_.doMouseUpScroll)
        startThrow();
    emit released();
}

void TouchScroll::startThrow()
{
    // isedge() reads pull_, so the limits must be worked out before it is cleared.
    const Glide::Limits limits{.minDuration = settings_.isStickTouch ? 0ms : shortestThrow,
                               .maxDuration = isedge() ? reboundTime : longestThrow,
                               .overshootTolerance = settings_.isStickTouch ? 0ms : reboundTime};
    pull_ = 0;

    std::vector<std::pair<const ScrollAxis *, Glide>> glides;
    Glide::Seconds duration{};
    // The longest glide sets the time for all; a shorter one rests at its end until then.
    for (const ScrollAxis *axis : std::as_const(axes_))
        duration = std::max(duration, glides.emplace_back(axis, axis->glide(limits)).second.duration());

    const auto glideTo = [this, glides](double time) {
        for (const auto &[axis, glide] : glides)
            axis->setPosition(glide.positionAt(Glide::Seconds(time)));
        readOut();
        emit throwUpdated();
    };
    // The tween's value is the elapsed time in seconds and runs evenly, as the glide itself does
    // the slowing. At -800 units a second from -100 it takes 0.5 s and ends at -300, if the range
    // reaches that far.
    motion_.start({.to = duration.count(),
                   .duration = std::chrono::round<Millis>(duration),
                   .easing = QEasingCurve::Linear},
                  glideTo, [this] { completeThrow(); });
}

void TouchScroll::completeThrow()
{
    // The glide's bounds were fixed at the start, and a height change during the throw moved
    // nothing, so the range is looked at again.
    keepInRange();
    // throwCompleted() tells of the throw alone; the end of the snap is told by stepLocked().
    if (settings_.scrollStep && settings_.orientation == Qt::Vertical)
        snap(*settings_.scrollStep);
    isMouseMoved_ = false;
    scrollspeed_ = 0;
    if (bar_)
        bar_->fadeOut();
    emit throwCompleted();
}

void TouchScroll::snap(double step)
{
    const double from = vertical_.position();
    // The bound wins over the step: with a range of 130, a target of -160 becomes -130.
    motion_.start(
        {.from = from,
         .to = vertical_.bounded(snapTarget(from, scrollspeedDirection_, step)),
         .duration = snapTime},
        [this](double position) { vertical_.setPosition(position); }, [this] { emit stepLocked(); });
}

void TouchScroll::readOut()
{
    scrollspeed_ = 0;
    // Velocities of 300 and 400 on the two axes count as 30 and 40 and give 50.
    for (const ScrollAxis *axis : std::as_const(axes_))
        scrollspeed_ = std::hypot(scrollspeed_, axis->velocity() / 10);
    scrollspeedDirection_ = vertical_.velocity();
    showBar();
}

void TouchScroll::showBar()
{
    // offset() is bounded, so the bar stays at the window's end while the content swings past its
    // own. Without a range the share is 0, which avoids dividing by 0.
    if (bar_)
        bar_->show(content_.height(), range() > 0 ? offset() / range() : 0);
}

void TouchScroll::keepInRange()
{
    if (!ismoving())
        vertical_.setPosition(vertical_.bounded(vertical_.position()));
}

} // namespace pelorin
