#pragma once

#include "platform/Clock.h"
#include "platform/View.h"

#include <vector>

namespace pelorin {

/// The usual pause between a tap's flash and its action.
inline constexpr Millis tapDelay = 200ms;

struct TapStep {
    /// Without one, the step runs before the tap's dispatch returns.
    std::optional<Millis> delay;
    Action action;
};

/// What a tap sets off, in order: `atOnce(save) + after(200ms, close)`.
using TapSteps = std::vector<TapStep>;

TapSteps atOnce(Action action);
TapSteps after(Millis delay, Action action);
TapSteps operator+(TapSteps first, const TapSteps &second);

/// In which condition a control takes a tap that lies on it.
enum class TapReach {
    /// Visible, and not dimmed.
    Enabled,
    Visible,
    /// Even when hidden: for the dim layer.
    Always,
};

/// One control of a dialog, a page or a screen, and what a tap on it does. Without steps it only flashes.
struct TapEntry {
    /// A path of instance names. A control that the present layout lacks takes no tap.
    QString control;
    TapSteps steps;
    /// When this says no, the tap goes on to the next entry.
    std::function<bool()> when;
    bool flashes = true;
    TapReach reach = TapReach::Enabled;
    /// Makes \a control a container of rows, of which the tapped one flashes and names the steps.
    /// The index counts from 0.
    std::function<TapSteps(int index)> row;
};

/// The first entry that takes a tap wins.
using TapTable = std::vector<TapEntry>;

} // namespace pelorin
