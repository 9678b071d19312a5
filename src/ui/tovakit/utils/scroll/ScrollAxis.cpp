/*
 * Moves the content along one coordinate and measures its velocity against an earlier sample.
 * grab() must come before follow(), which works from the grip stored there; it also resets both
 * samples, so the velocity starts at 0.
 */
#include "ui/tovakit/utils/scroll/ScrollAxis.h"

namespace pelorin {
namespace {

constexpr Millis sampleLife = 50ms;

} // namespace

ScrollAxis::ScrollAxis(Qt::Orientation direction, const Clock &clock, View window, View content)
    : direction_(direction)
    , clock_(clock)
    , window_(std::move(window))
    , content_(std::move(content))
{}

double ScrollAxis::range() const
{
    return std::max(0.0, along({content_.width() - window_.width(), content_.height() - window_.height()}));
}

void ScrollAxis::setPosition(double position) const
{
    if (direction_ == Qt::Vertical)
        content_.setY(position);
    else
        content_.setX(position);
}

double ScrollAxis::velocity() const
{
    const Glide::Seconds elapsed = clock_.sinceLaunch() - older_.time;
    return elapsed > 0s ? (position() - older_.position) / elapsed.count() : 0;
}

void ScrollAxis::sample()
{
    // After a grab at 0 ms with a call every 16 ms, the call at 64 stores a new sample and the one
    // at 80 makes that the older.
    if (const Millis now = clock_.sinceLaunch(); now - older_.time > sampleLife)
        older_ = std::exchange(newer_, {position(), now});
}

void ScrollAxis::grab(QPointF touch)
{
    grip_ = along(touch) - position();
    older_ = newer_ = {position(), clock_.sinceLaunch()};
}

double ScrollAxis::follow(QPointF touch, double give) const
{
    const double target = along(touch) - grip_;
    const double beyond = target - bounded(target);
    // With a give of 0.5, a target of 30 puts the content at 15 and returns 30.
    setPosition(bounded(target) + beyond * give);
    return beyond;
}

} // namespace pelorin
