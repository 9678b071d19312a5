/*
 * Remembers where and when a press on the view began, and judges the stroke once on release by its
 * duration, length and slope.
 */
#include "ui/widgets/SwipeRecogniser.h"

#include "platform/Surface.h"

namespace pelorin {
namespace {

constexpr Millis longestSwipe = 500ms;
/// In the view's units: a tapping finger wobbles by less.
constexpr double shortestSwipe = 4;

} // namespace

SwipeRecogniser::SwipeRecogniser(Surface &surface, const Clock &clock, View view)
    : clock_(clock)
    , view_(std::move(view))
{
    connect(&surface, &Surface::pressed, this, [this](QPointF point) {
        if (view_.isHit(point))
            start_ = {point, clock_.sinceLaunch()};
    });
    connect(&surface, &Surface::released, this, &SwipeRecogniser::release);
}

void SwipeRecogniser::release(QPointF point)
{
    // Taking the start away with each release keeps a later press elsewhere from being measured
    // against it.
    const std::optional<Start> start = std::exchange(start_, std::nullopt);
    if (!start || clock_.sinceLaunch() - start->time > longestSwipe)
        return;
    // The shape is judged in the view's units, but the signal carries surface pixels. A way of (3,
    // 5) is a swipe; (6, 5) is not, being wider than high.
    const QPointF way = view_.fromSurface(point) - view_.fromSurface(start->point);
    if (std::abs(way.y()) >= std::max(shortestSwipe, std::abs(way.x())))
        emit swiped(point.y() - start->point.y());
}

} // namespace pelorin
