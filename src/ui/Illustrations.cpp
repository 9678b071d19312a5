/*
 * Picks a random picture for the foam, and plays the ship animation as a timeline: a loop counts
 * its steps and starts each cue when its frame number comes up.
 */
#include "ui/Illustrations.h"

#include "ui/ViewMotion.h"

#include <array>

namespace pelorin {
namespace {

struct Cue {
    int frame;
    QLatin1String child;
    QLatin1String segment;
    Millis length;
};

constexpr std::array cues{
    Cue{50, QLatin1String("ship"), QLatin1String("show"), 700ms},
    Cue{106, QLatin1String("map"), QLatin1String("show"), 700ms},
    Cue{167, QLatin1String("ship"), QLatin1String("go"), 8s},
    Cue{652, QLatin1String("ship"), QLatin1String("fade"), 700ms},
};

} // namespace

void showRandomFoam(const View &foam, Clock &clock)
{
    constexpr int pictures = 6;
    // A random value of 0.5 gives 3 + 1, picture 4.
    foam.set("picture", int(clock.random() * pictures) + 1);
}

VesselsAroundMe::VesselsAroundMe(FrameClock &frames, const View &view)
    : frames_(frames)
    , view_(view)
    , loop_(frames)
{
    loop_.start([this] { step(); });
}

void VesselsAroundMe::step()
{
    // Counting starts at 1; of two cues with the same frame, only the first would play.
    const auto cue = std::ranges::find(cues, ++frame_, &Cue::frame);
    if (cue == cues.end())
        return;
    view_[cue->child].setSegment(cue->segment);
    playOnce(view_[cue->child], frames_, cue->length);
    // The loop ends with the last cue, so the table must stay in ascending order.
    if (frame_ == cues.back().frame)
        loop_.stop();
}

} // namespace pelorin
