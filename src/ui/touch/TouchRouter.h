#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPoint>

namespace pelorin {

class Surface;

/// The layers of the screen in the order in which a tap is offered to them.
enum class TapLayer { WebView, PlainToast, Picker, Dialog, ButtonToast, Drawer, Indicator, MainScreen };

/// Turns presses, moves and releases into taps, and hands each tap to exactly one layer.
///
/// Drags are others' business: they follow the press through the signals. Points are in surface pixels.
class TouchRouter : public QObject
{
    Q_OBJECT

public:
    struct Layer {
        /// Whether a tap at this point would be the layer's.
        std::function<bool(QPointF point)> claims;
        /// Without it, the layer swallows the tap.
        std::function<void(QPointF point)> take;
    };

    TouchRouter(Clock &clock, Surface &surface);

    void setLayer(TapLayer place, Layer layer);
    /// A layer above \a place lies under the pointer, so what scrolls or slides there must keep still.
    /// A toast covers nothing.
    bool isCovered(TapLayer place) const;
    /// Until this is called, a touch does nothing.
    void addMainHandlers();
    void removeMainHandlers();

    bool ismousedown() const { return ismousedown_; }
    QPoint pressPoint() const { return pressPoint_; }
    /// The length of the finger's path since the press, counted along the axes.
    int distanceMoved() const { return distanceMoved_; }
    /// How far the last move went to the left; a new press does not reset it.
    double lastMoveLeftwards() const { return previousSwipePoint_.x() - swipePoint_.x(); }
    /// A drag has taken over the press under way, so its release is no tap.
    void withholdTap() { mouseDownTime_.reset(); }

signals:
    /// Every press, also one that follows the last too closely to count.
    void touched(QPointF point);
    void pressAccepted(QPointF point);
    /// The finger has moved, and now lies \a displacement from where it pressed.
    void dragged(QPointF point, QPoint displacement);
    /// Every release, also one that follows the last too closely to count. The finger has gone, so a
    /// drag of the drawer ends here.
    void lifted(QPointF point);
    /// A release that counts: the drag of a switch ends here, before the tap test.
    void releaseAccepted(QPointF point);
    /// The release ends an accepted press, which shows that the app is in front.
    void userPresent();
    void tapped();

private:
    void doMouseDown(QPointF point);
    void doMouseMove(QPointF point);
    void doMouseUp(QPointF point);
    bool isTap(QPointF point) const;
    void route(QPointF point);

    Clock &clock_;
    Surface &surface_;
    std::map<TapLayer, Layer> layers_;
    bool ismousedown_ = false;
    std::optional<Millis> mouseDownTime_;
    Millis mouseUpTime_;
    QPoint pressPoint_;
    QPoint lastPoint_;
    int distanceMoved_ = 0;
    QPointF swipePoint_;
    QPointF previousSwipePoint_;
};

} // namespace pelorin
