#pragma once

#include "platform/Clock.h"
#include "platform/View.h"
#include "ui/tovakit/utils/scroll/Glide.h"

namespace pelorin {

/// The position and velocity of a content view in its window, along one direction.
///
/// The position is 0 at the content's start and falls to minus range() at its end.
class ScrollAxis
{
public:
    ScrollAxis(Qt::Orientation direction, const Clock &clock, View window, View content);

    double along(QPointF point) const { return direction_ == Qt::Vertical ? point.y() : point.x(); }
    double range() const;
    double position() const { return along({content_.x(), content_.y()}); }
    void setPosition(double position) const;
    /// The nearest position that shows nothing beyond the content's ends.
    double bounded(double position) const { return std::clamp(position, -range(), 0.0); }
    /// Units a second since the older of two samples.
    double velocity() const;
    /// To be called on every frame of a drag.
    void sample();

    /// Ties the content to a finger at \a touch, in the window's units.
    void grab(QPointF touch);
    /// Moves the content with the finger; beyond an end only by the share \a give of its way.
    /// Returns how far beyond the finger is: positive at the start, negative at the end.
    double follow(QPointF touch, double give) const;
    Glide glide(const Glide::Limits &limits) const { return {position(), velocity(), -range(), 0, limits}; }

private:
    struct Sample {
        double position = 0;
        Millis time{};
    };

    Qt::Orientation direction_;
    const Clock &clock_;
    View window_;
    View content_;
    double grip_ = 0;
    Sample newer_;
    Sample older_;
};

} // namespace pelorin
