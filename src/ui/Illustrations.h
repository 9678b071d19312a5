#pragma once

#include "platform/FrameClock.h"
#include "platform/View.h"

/// Decorations that a dialog may carry.

namespace pelorin {

/// Has a kit/Foam show one of its six pictures, by chance.
void showRandomFoam(const View &foam, Clock &clock);

/// Plays a kit/VesselsAround once: a ship appears on a chart, sails off and fades.
class VesselsAroundMe
{
public:
    VesselsAroundMe(FrameClock &frames, const View &view);

private:
    void step();

    FrameClock &frames_;
    View view_;
    FrameLoop loop_;
    int frame_ = 0;
};

} // namespace pelorin
