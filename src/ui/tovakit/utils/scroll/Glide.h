#pragma once

#include <chrono>

namespace pelorin {

/// The course of a thrown position: it sets off at the finger's velocity and comes to rest within bounds.
///
/// A free glide slows down evenly. One that meets a bound is cut short, swings past it and returns.
class Glide
{
public:
    using Seconds = std::chrono::duration<double>;

    struct Limits {
        Seconds minDuration{};
        Seconds maxDuration{};
        /// The time allowed for swinging past a bound. Without any, the glide stays inside.
        Seconds overshootTolerance{};
    };

    /// \a velocity is in units a second.
    Glide(double from, double velocity, double min, double max, const Limits &limits);

    Seconds duration() const { return duration_; }
    double positionAt(Seconds time) const;

private:
    double from_;
    double velocity_;
    double to_;
    Seconds duration_;
};

} // namespace pelorin
