#pragma once

#include "platform/Clock.h"
#include "platform/View.h"

#include <QObject>

namespace pelorin {

class Surface;

/// Tells a brisk vertical stroke that begins on a view from a tap or a slow drag, when the finger lifts.
class SwipeRecogniser : public QObject
{
    Q_OBJECT

public:
    SwipeRecogniser(Surface &surface, const Clock &clock, View view);

signals:
    /// \a offset is the stroke's height in surface pixels, positive downward.
    void swiped(double offset);

private:
    struct Start {
        QPointF point;
        Millis time;
    };

    void release(QPointF point);

    const Clock &clock_;
    View view_;
    std::optional<Start> start_;
};

} // namespace pelorin
