#pragma once

#include "platform/FrameClock.h"
#include "platform/View.h"

#include <QObject>

namespace pelorin {

class DeviceMeasures;
class SettingsDrawer;
class TouchRouter;
struct PageSwitch;

/// The sideways drags of the settings: opening the drawer from the left edge, pushing it shut, and flipping
/// a switch on its page. A press becomes one of them at most.
class DrawerDrags : public QObject
{
public:
    struct Needs {
        FrameClock &frames;
        const DeviceMeasures &measures;
        TouchRouter &router;
        SettingsDrawer &drawer;
    };

    explicit DrawerDrags(const Needs &needs);

    /// A swipe over the open drawer: it steps back, and touches are ignored for a moment.
    void checkOptionsMenuSwipe();

private:
    struct Switch {
        const PageSwitch *description;
        View control;
    };

    void checkOnButton(QPointF point);
    void countFrames();
    void move(QPointF point, QPoint displacement);
    void moveSwipeOptions(QPointF point, QPoint displacement);
    bool isPushing(QPointF point, QPoint displacement) const;
    bool isAtLeftEdge(QPointF point) const;
    void startSwitchDrag();
    void release();
    void endOptionsSwipeOnClick(QPointF point);
    void endSwitchDrag();
    /// Surface pixels as units.
    double units(double pixels) const;

    Needs use_;
    FrameLoop optionsLoop_;
    /// The frames of the open drawer that the press has lasted.
    int mousedowncount_ = 0;
    /// From the finger to the drawer's edge.
    double swipeoptionsoffsetX_ = 0;
    /// The switch on which the press landed, and the one that is being dragged.
    std::optional<Switch> isonbuttonClip_;
    std::optional<Switch> swipeButtonClip_;
    Timer isswipe_;
};

} // namespace pelorin
