#pragma once

namespace pelorin {

/// Maps a slider's way, from 0 to 1, to its whole-number values and back.
struct SliderScale {
    enum class Increment {
        Linear,
        /// The way is squared, which gives the low values more room.
        Exponential,
    };

    double slidermin = 0;
    double slidermax = 100;
    int sliderstep = 1;
    Increment increment = Increment::Linear;

    /// Rounded to a multiple of the step.
    int valueAt(double way) const;
    /// A value outside the range lies at the nearer end.
    double wayOf(int value) const;
};

} // namespace pelorin
