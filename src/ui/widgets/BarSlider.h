#pragma once

#include "ui/widgets/Slider.h"

namespace pelorin {

/// A slider whose thumbs run along a horizontal bar, and never pass each other.
class BarSlider : public Slider
{
protected:
    BarSlider(Surface &surface, FrameClock &frames, View view, Settings settings, QList<Thumb> thumbs);

    /// Shows exactly \a value, on a step or not, without a signal.
    void put(int thumb, int value);

private:
    void follow(int thumb, QPointF point) override;
    void placeThumbs();
    void placeThumb(int thumb, double x);
    /// How far the centre of a thumb stays from either end of the track.
    double margin() const { return thumbs().first().button.width() / 2; }
    double usableWidth() const { return std::max(1.0, track_.width() - 2 * margin()); }

    View track_;
};

/// Picks one value in a `SingleSlider` view.
class SingleSlider : public BarSlider
{
public:
    SingleSlider(Surface &surface, FrameClock &frames, const View &view, Settings settings);

    int slidervalue() const { return thumbs().first().value; }
    void putButton(int value) { put(0, value); }
    void enable() override;
    void disable() override;

private:
    void showEnabled(bool enabled);
};

/// Picks a lower and an upper value in a `RangeSlider` view.
class RangeSlider : public BarSlider
{
public:
    RangeSlider(Surface &surface, FrameClock &frames, const View &view, Settings settings);

    int slidervalue1() const { return thumbs().first().value; }
    int slidervalue2() const { return thumbs().last().value; }
    void putButton1(int value) { put(0, value); }
    void putButton2(int value) { put(1, value); }
};

} // namespace pelorin
