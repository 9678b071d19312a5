/*
 * Judges each release by its time and travel, and offers a tap to the layers in the order of their
 * enum until one claims it. A press stores its time and place, moves add to the path, and the
 * release is measured against the press. touched() and lifted() go out before the debounce tests,
 * so their listeners also hear of contacts that change no state here.
 */
#include "ui/touch/TouchRouter.h"

#include "platform/Surface.h"

namespace pelorin {
namespace {

constexpr Millis pressDebounce = 70ms;
constexpr Millis releaseDebounce = 100ms;
constexpr Millis doubleTapTime = 250ms;
constexpr Millis longestTap = 300ms;
constexpr double tapSlack = 100;

} // namespace

TouchRouter::TouchRouter(Clock &clock, Surface &surface)
    : clock_(clock)
    , surface_(surface)
    , mouseUpTime_(clock.sinceLaunch())
{}

void TouchRouter::setLayer(TapLayer place, Layer layer)
{
    layers_[place] = std::move(layer);
}

void TouchRouter::addMainHandlers()
{
    removeMainHandlers();
    connect(&surface_, &Surface::pressed, this, &TouchRouter::doMouseDown);
    connect(&surface_, &Surface::moved, this, &TouchRouter::doMouseMove);
    connect(&surface_, &Surface::released, this, &TouchRouter::doMouseUp);
}

void TouchRouter::removeMainHandlers()
{
    surface_.disconnect(this);
}

void TouchRouter::doMouseDown(QPointF point)
{
    emit touched(point);
    const Millis now = clock_.sinceLaunch();
    // A press 69 ms after an accepted one is dropped, one at 70 ms counts. After withholdTap()
    // there is no time to compare with.
    if (mouseDownTime_ && now - *mouseDownTime_ < pressDebounce)
        return;

    mouseDownTime_ = now;
    ismousedown_ = true;
    pressPoint_ = lastPoint_ = point.toPoint();
    distanceMoved_ = 0;
    emit pressAccepted(point);
}

void TouchRouter::doMouseMove(QPointF point)
{
    if (!ismousedown_)
        return;
    distanceMoved_ += (point.toPoint() - lastPoint_).manhattanLength();
    lastPoint_ = point.toPoint();
    if (point == swipePoint_)
        return;
    previousSwipePoint_ = std::exchange(swipePoint_, point);
    emit dragged(point, lastPoint_ - pressPoint_);
}

void TouchRouter::doMouseUp(QPointF point)
{
    emit lifted(point);
    const Millis now = clock_.sinceLaunch();
    // A rejected release moves the mark too, so with gaps of 80 ms a whole run stays rejected.
    const Millis sinceLastRelease = now - std::exchange(mouseUpTime_, now);
    if (sinceLastRelease < releaseDebounce)
        return;

    if (sinceLastRelease >= doubleTapTime) {
        emit releaseAccepted(point);
        if (ismousedown_)
            emit userPresent();
        if (ismousedown_ && isTap(point))
            route(point);
    }
    ismousedown_ = false;
}

bool TouchRouter::isTap(QPointF point) const
{
    const QPointF travel = point - pressPoint_;
    // doMouseUp() has already set mouseUpTime_ to this release, so the difference is the length of
    // the press. Only the end point counts: a finger that strays by 150 and returns in time still
    // taps.
    return mouseDownTime_ && mouseUpTime_ - *mouseDownTime_ < longestTap && std::abs(travel.x()) < tapSlack
           && std::abs(travel.y()) < tapSlack;
}

void TouchRouter::route(QPointF point)
{
    emit tapped();
    for (const auto &[place, layer] : layers_) {
        if (!layer.claims(point))
            continue;
        if (layer.take)
            layer.take(point);
        return;
    }
}

bool TouchRouter::isCovered(TapLayer place) const
{
    // lower_bound() leaves out the place itself: for Dialog, only WebView and Picker can cover.
    return std::any_of(layers_.begin(), layers_.lower_bound(place), [this](const auto &above) {
        const bool isToast = above.first == TapLayer::PlainToast || above.first == TapLayer::ButtonToast;
        return !isToast && above.second.claims(surface_.pointer());
    });
}

} // namespace pelorin
