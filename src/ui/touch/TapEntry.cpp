/*
 * Builds the step lists of tap tables; joining two keeps their order and leaves each delay as it
 * was.
 */
#include "ui/touch/TapEntry.h"

namespace pelorin {

TapSteps atOnce(Action action)
{
    return {{std::nullopt, std::move(action)}};
}

TapSteps after(Millis delay, Action action)
{
    return {{delay, std::move(action)}};
}

TapSteps operator+(TapSteps first, const TapSteps &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace pelorin
