#include "ui/tovakit/utils/scroll/Glide.h"

#include <algorithm>
#include <cmath>

namespace pelorin {
namespace {

/// Units a second lost in every second.
constexpr double resistance = 1600;

} // namespace

Glide::Glide(double from, double velocity, double min, double max, const Limits &limits)
    : from_(from)
    , velocity_(velocity)
    , duration_(std::clamp(Seconds(std::abs(velocity) / resistance), limits.minDuration, limits.maxDuration))
{
    const double freeEnd = from + velocity * duration_.count() / 2;
    to_ = std::clamp(freeEnd, min, max);
    if (to_ != freeEnd && velocity != 0) {
        const Seconds braking(std::max(0.0, 2 * (to_ - from) / velocity));
        duration_ = std::clamp(braking + limits.overshootTolerance, limits.minDuration, duration_);
    }
}

double Glide::positionAt(Seconds time) const
{
    if (time >= duration_)
        return to_;
    // The cubic that leaves `from_` at `velocity_` and reaches `to_` at rest.
    const double t = time / duration_;
    return from_ + velocity_ * duration_.count() * t * (1 - t) * (1 - t)
           + (to_ - from_) * t * t * (3 - 2 * t);
}

} // namespace pelorin
