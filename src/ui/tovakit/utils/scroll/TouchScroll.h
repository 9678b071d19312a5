#pragma once

#include "ui/tovakit/utils/scroll/PositionBar.h"
#include "ui/tovakit/utils/scroll/ScrollAxis.h"

#include <QObject>

namespace pelorin {

struct TouchScrollSettings {
    Qt::Orientations orientation = Qt::Vertical;
    /// How far the finger must travel before the content follows it.
    double holdArea = 10;
    /// Off, presses are ignored.
    bool isTouchScroll = true;
    /// The content stops dead at its ends.
    bool isStickTouch = false;
    /// Off, the content stays where the finger leaves it.
    bool doMouseUpScroll = true;
    /// Divides the finger's way.
    double dpiScaleMultiplier = 1;
    /// A throw comes to rest on a multiple of this.
    std::optional<double> scrollStep;
    bool hasBar = true;
    PositionBar::Look bar;
    /// Asked about each press in the window: whether it is this scroller's to take. Without it, all are.
    std::function<bool()> accepts;
};

/// Lets one finger drag and throw a content view inside a clipping window.
///
/// The content is a child of the window and starts at its top. Both sizes are the artwork's and may
/// change at any time; lengths are in the window's units. The scroller listens while it lives.
///
/// A mouse wheel or a touchpad over the window moves the content too, within its ends, when a press there
/// would be the scroller's; a scroller with a step moves by whole steps.
class TouchScroll : public QObject
{
    Q_OBJECT

public:
    using Settings = TouchScrollSettings;

    TouchScroll(Surface &surface, FrameClock &frames, View window, View content, Settings settings = {});

    /// How far the content is scrolled, from 0 to range().
    double offset() const { return -vertical_.bounded(vertical_.position()); }
    double range() const { return vertical_.range(); }
    /// Stops all motion and places the content, as far as the range allows.
    void scrollTo(double offset);
    /// Ends a throw or a snap where it stands.
    void stopVantu();
    /// Brings the bar up to date and shows it for a moment.
    void updateVantu();

    /// While paused, presses are ignored and a running drag ends; its release still throws.
    void setPauseAll(bool paused) { pauseAll_ = paused; }
    bool pauseAll() const { return pauseAll_; }
    void setHoldArea(double holdArea) { settings_.holdArea = holdArea; }
    double holdArea() const { return settings_.holdArea; }
    void setTouchScroll(bool on) { settings_.isTouchScroll = on; }
    void setStickTouch(bool on) { settings_.isStickTouch = on; }
    /// Switching it on throws the content at once.
    void setDoMouseUpScroll(bool on);

    /// A finger is down.
    bool isscrolling() const { return press_.has_value(); }
    /// A finger is down, or the content is still on its way.
    bool ismoving() const { return isscrolling() || motion_.isActive(); }
    /// The content has followed the finger during this press.
    bool hasMoved() const { return press_ && press_->hasLeftHoldArea; }
    /// The content is following the finger now.
    bool ismousedown() const { return hasMoved() && moveStep_.isActive(); }
    /// The finger pulls the content beyond either end.
    bool isedge() const { return pull_ != 0; }
    bool isbottom() const { return pull_ < 0; }
    int ypos() const { return int(offset()); }
    /// The content's own y: negative when scrolled.
    int ypos2() const { return int(vertical_.position()); }
    /// A tenth of the speed in units a second; 0 at rest.
    double scrollspeed() const { return scrollspeed_; }
    /// The last vertical velocity in units a second; positive with the content moving down.
    double scrollspeedDirection() const { return scrollspeedDirection_; }

signals:
    void pressed();
    /// On every frame of a press.
    void moved();
    void released();
    void throwUpdated();
    void throwCompleted();
    /// The content has come to rest on a multiple of the step.
    void stepLocked();

private:
    struct Press {
        QPointF point;
        bool hasLeftHoldArea = false;
    };

    QPointF touchPoint() const;
    void press(QPointF point);
    bool takes(QPointF point) const;
    void wheel(QPointF point, QPointF pixels, QPointF notches);
    void wheelBySteps(double way, double step);
    void move();
    void followFinger();
    void release();
    void startThrow();
    void completeThrow();
    void snap(double step);
    void readOut();
    void showBar();
    void keepInRange();

    Surface &surface_;
    View window_;
    View content_;
    Settings settings_;
    ScrollAxis vertical_;
    ScrollAxis horizontal_;
    /// Those of the two that the orientation lets move.
    QList<ScrollAxis *> axes_;
    std::optional<PositionBar> bar_;
    FrameLoop moveStep_;
    Tween motion_;
    std::optional<Press> press_;
    bool pauseAll_ = false;
    /// The content has moved and has not come to rest since.
    bool isMouseMoved_ = false;
    double pull_ = 0;
    double scrollspeed_ = 0;
    double scrollspeedDirection_ = 0;
    /// A touchpad's way that has not yet made a whole step.
    double wheelWay_ = 0;
};

} // namespace pelorin
