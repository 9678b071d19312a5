#include "ui/screen/StatusIndicator.h"

#include "ui/ViewMotion.h"

#include <array>

namespace pelorin {
namespace {

struct Segment {
    Loading state;
    const char *name;
    int frames;
    bool isShown;
};

constexpr std::array segments{
    Segment{Loading::Off, "off", 7, false},
    Segment{Loading::Loading, "loading", 9, true},
    Segment{Loading::CheckVersion, "checkversion", 11, true},
    Segment{Loading::Preloading, "preloading", 29, true},
    Segment{Loading::Working, "working", 10, true},
    Segment{Loading::Error, "error", 157, true},
    Segment{Loading::TryAgain, "tryAgain", 17, true},
    Segment{Loading::Bar, "bar", 6, false},
};
constexpr int artworkFramesPerSecond = 60;

} // namespace

StatusIndicator::StatusIndicator(FrameClock &frames, const View &loadingclip)
    : frames_(frames)
    , view_(loadingclip)
    , spinner_(loadingclip["loadingclip"])
{}

void StatusIndicator::showLoadingClip(Loading state)
{
    if (state == Loading::Error && isReporting && isReporting())
        state = Loading::Off;
    const Segment &segment = *std::ranges::find(segments, state, &Segment::state);
    const bool isNew = std::exchange(pos_, state) != state || !view_.isVisible();

    view_.setSegment(QLatin1String(segment.name));
    view_.setVisible(segment.isShown);
    if (segment.isShown && isNew)
        playOnce(view_, frames_, 1000ms * segment.frames / artworkFramesPerSecond);
    // Only a wait that ends within a request's time-out is worth a frame after frame. The wait for the
    // configuration can last as long as the boat is out of coverage.
    keepTurning(spinner_, frames_, state == Loading::Loading);
}

void StatusIndicator::showOfflineMark(bool shown)
{
    view_["nointernet"].setVisible(shown);
}

bool StatusIndicator::swallows(QPointF point) const
{
    return (pos_ == Loading::Error || pos_ == Loading::TryAgain) && view_.isHit(point);
}

} // namespace pelorin
