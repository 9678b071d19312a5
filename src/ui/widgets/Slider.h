#pragma once

#include "platform/FrameClock.h"
#include "platform/View.h"
#include "ui/widgets/SliderScale.h"

#include <QObject>

namespace pelorin {

class Surface;
class TouchScroll;

/// What all sliders share: thumbs with their values and texts, and the course of a press on the track.
///
/// A slider starts enabled. It refuses presses while its view is not fully opaque.
class Slider : public QObject
{
    Q_OBJECT

public:
    struct Settings {
        SliderScale scale;
        /// Follows the value in its text.
        QString addtext;
        bool isshowtext = true;
        /// The bar is filled up to the thumb, or between the two.
        bool issliderbar = true;
        /// The fill changes its colour while a press lasts.
        bool ischangecolor = false;
        /// Thousands are grouped in the texts.
        bool fixcomma = false;
        /// Of the single slider: any other text gives a coloured thumb.
        QString sliderbuttoncolor = "white";
        /// The scroller around the slider, if there is one now. It is held back until a drag proves vertical.
        std::function<TouchScroll *()> scroller;
        /// Asked about each press on the view: whether it is this slider's to take. Without it, all are.
        std::function<bool()> accepts;
    };

    ~Slider() override;

    const Settings &settings() const { return settings_; }
    bool ispressed() const { return press_.has_value(); }
    virtual void enable();
    /// The thumb stops following; a press under way still ends with set().
    virtual void disable();

signals:
    void pressed();
    /// A press was refused: it missed the track, or the slider is dimmed.
    void down();
    /// On every frame in which a drag has moved the thumb.
    void move();
    /// An accepted press has ended, whether or not it changed a value.
    void set();

protected:
    struct Thumb {
        /// Its x is its centre.
        View button;
        View label;
        QString prefix;
        int value = 0;
    };
    enum class Direction { Undecided, Vertical, Horizontal };

    /// A press starts with the direction \a initial.
    Slider(Surface &surface, FrameClock &frames, View view, Settings settings, QList<Thumb> thumbs,
           Direction initial);

    const View &view() const { return view_; }
    const QList<Thumb> &thumbs() const { return thumbs_; }
    /// Keeps the value and writes its text.
    void putText(int thumb, int value);
    /// Takes a thumb and its value after the finger, which is at \a point in the slider's units.
    virtual void follow(int thumb, QPointF point) = 0;

private:
    struct Press {
        int thumb = 0;
        Direction slidedirection;
        QPointF start;
        std::optional<QPointF> previous;
    };

    void press(QPointF point);
    int nearestThumb(double x) const;
    void drag();
    void decideDirection(QPointF point);
    bool moveThumb(QPointF point);
    void release();
    void holdScroller();
    void freeScroller();

    Surface &surface_;
    View view_;
    Settings settings_;
    QList<Thumb> thumbs_;
    Direction initialDirection_;
    bool isEnabled_ = true;
    std::optional<Press> press_;
    FrameLoop dragStep_;
    QPointer<TouchScroll> heldScroller_;
};

} // namespace pelorin
