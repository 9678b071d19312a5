#pragma once

#include "platform/Tween.h"
#include "platform/View.h"

#include <QColor>

namespace pelorin {

class Surface;

/// The thin bar at the right edge of a window that tells which part of the content shows.
class PositionBar
{
public:
    struct Look {
        int barWidth = 4;
        QRgb barColor = 0xAAAAAA;
        double barAlpha = 0.7;
    };

    PositionBar(Surface &surface, FrameClock &frames, View window, const Look &look);
    ~PositionBar();
    Q_DISABLE_COPY_MOVE(PositionBar)

    /// \a travelled runs from 0 to 1. Content that fits into the window has no bar.
    void show(double contentHeight, double travelled);
    void fadeOut();
    void hide();

private:
    View window_;
    View bar_;
    Tween fade_;
};

} // namespace pelorin
