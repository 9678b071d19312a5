#pragma once

#include "platform/FrameClock.h"

#include <vector>

namespace pelorin {

class Activity;
class Performance;

/// Lowers the frame rate when nothing needs to move, and raises it when something does.
class Governor
{
public:
    Governor(FrameClock &frames, const Activity &activity, const Performance &performance);

    /// The working rate now, and the idle check in five seconds. Nothing happens in the background.
    void setFPSworking();
    void setFPSbackground(bool isReporting);
    /// The idle check keeps the working rate for as long as \a reason holds.
    void holdWhile(std::function<bool()> reason);

private:
    void setFPSidle();

    FrameClock &frames_;
    const Activity &activity_;
    const Performance &performance_;
    std::vector<std::function<bool()>> holds_;
    Timer idleTimeout_;
};

} // namespace pelorin
