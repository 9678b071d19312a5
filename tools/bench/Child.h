#pragma once

/// What every launch of the benchmark says about itself: its first frame and the memory it holds.

#include <QString>

class QQuickWindow;

namespace pelorin::bench {

/// One line on standard output, flushed.
void say(const QString &words);
/// The resident set of this process.
qint64 residentKilobytes();

/// Says "frame" at the first frame, and counts them all.
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow &window);
    int frames() const { return frames_; }

private:
    int frames_ = 0;
};

} // namespace pelorin::bench
