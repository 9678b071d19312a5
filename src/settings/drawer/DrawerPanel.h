#pragma once

#include "platform/Tween.h"
#include "platform/View.h"

#include <QObject>

#include <memory>

namespace pelorin {

class DeviceMeasures;
class DrawerBackdrop;
class Slider;
class Surface;
class TouchRouter;
class TouchScroll;

/// The body of the settings drawer: its artwork, where its right edge stands, the veil behind it and the
/// scroller of its pages. Lengths are in units.
class DrawerPanel : public QObject
{
public:
    static constexpr double width = 280;
    /// How long a slide over the whole width takes.
    static constexpr Millis optionsswipetweenspeed = 500ms;

    struct Needs {
        Surface &surface;
        FrameClock &frames;
        const DeviceMeasures &measures;
        const TouchRouter &router;
        DrawerBackdrop &backdrop;
        View layer;
    };

    explicit DrawerPanel(const Needs &needs);
    ~DrawerPanel() override;

    const View &leftClip() const { return leftClip_; }
    /// The parent of the pages.
    const View &omc() const { return omc_; }

    /// From 0, closed, to `width`, open.
    double edge() const;
    /// Takes the edge to its place in \a time, or at once, in place of any slide under way.
    void slideOpen(Millis time, Action done = {});
    void slideShut(Millis time);
    /// Puts the edge under a finger; the veil thickens with it.
    void follow(double edge);
    /// A tablet has no veil.
    void showBackdrop();

    /// The scroller exists from the completed opening to the start of the closing.
    TouchScroll *leftmenuScroll() const { return leftmenuScroll_.get(); }
    void addleftmenutouchhandlers();
    void updateAndPutOnTop();
    /// The drawer is open and nothing lies over it.
    bool acceptsPresses() const;

    /// While \a slider is held, neither the drawer nor a switch is dragged.
    void yieldTo(Slider &slider);
    bool isonslider() const;

private:
    void slide(double to, Millis time, Action done);

    Needs use_;
    View leftClip_;
    View omc_;
    Tween optionsswipetween0_;
    std::unique_ptr<TouchScroll> leftmenuScroll_;
    QPointer<Slider> lastPressed_;
};

} // namespace pelorin
