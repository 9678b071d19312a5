#pragma once

#include "platform/FrameClock.h"
#include "platform/View.h"

namespace pelorin {

enum class Loading { Off, Loading, CheckVersion, Preloading, Working, Error, TryAgain, Bar };

/// The small mark in the middle of the screen that tells how the requests in the background stand.
class StatusIndicator
{
public:
    StatusIndicator(FrameClock &frames, const View &loadingclip);

    /// While this says yes, a failed request leaves no error mark.
    std::function<bool()> isReporting;

    void showLoadingClip(Loading state);
    void showOfflineMark(bool shown);

    Loading pos() const { return pos_; }
    /// The error mark lies at \a point, and keeps a tap there from what lies beneath.
    bool swallows(QPointF point) const;

private:
    FrameClock &frames_;
    View view_;
    View spinner_;
    Loading pos_ = Loading::Loading;
};

} // namespace pelorin
