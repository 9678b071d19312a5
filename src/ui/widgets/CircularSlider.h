#pragma once

#include "ui/widgets/Slider.h"

#include <array>

namespace pelorin {

/// Picks two values with two handles on the dial of a `CircularSlider` view. Values grow clockwise from the
/// top, and the sector from the first handle to the second is filled.
class CircularSlider : public Slider
{
public:
    CircularSlider(Surface &surface, FrameClock &frames, const View &view, Settings settings);

    int slidervalue1() const { return thumbs().first().value; }
    int slidervalue2() const { return thumbs().last().value; }
    /// These set a value and its text; the handle stays where it is.
    void putButton1(int value) { putText(0, value); }
    void putButton2(int value) { putText(1, value); }

private:
    void follow(int thumb, QPointF point) override;

    /// Whole degrees clockwise from the top.
    std::array<int, 2> turns_{};
};

} // namespace pelorin
