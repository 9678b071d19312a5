/*
 * Converts between a place on the track and a value; the square root in one direction undoes the
 * square in the other.
 */
#include "ui/widgets/SliderScale.h"

#include "format/Numbers.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

int SliderScale::valueAt(double way) const
{
    way = std::clamp(way, 0.0, 1.0);
    const double share = increment == Increment::Exponential ? way * way : way;
    const int step = std::max(1, sliderstep);
    // Multiples count from zero, not from slidermin: 62 with a step of 5 gives 12.4, then 12, then
    // 60.
    return int(roundHalfUp(roundHalfUp(slidermin + (slidermax - slidermin) * share) / step)) * step;
}

double SliderScale::wayOf(int value) const
{
    if (slidermax <= slidermin)
        return 0;
    const double share = std::clamp((value - slidermin) / (slidermax - slidermin), 0.0, 1.0);
    return increment == Increment::Exponential ? std::sqrt(share) : share;
}

} // namespace pelorin
