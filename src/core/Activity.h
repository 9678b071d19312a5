#pragma once

#include "platform/Clock.h"

namespace pelorin {

/// Where the app stands in its life. Only the start-up and lifecycle sequences write it.
class Activity
{
public:
    /// The start-up wiring has run.
    bool hasInit = false;
    /// The app is in the foreground.
    bool isactive = true;
    /// When it last went to the background, counted from the launch.
    std::optional<Millis> deactivatedTime;
};

} // namespace pelorin
