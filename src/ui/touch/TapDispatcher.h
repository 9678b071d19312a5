#pragma once

#include "platform/FrameClock.h"
#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

/// Finds the entry of a tap table that a tap belongs to, flashes its control and runs its steps.
///
/// A delayed step is never cancelled: it runs even if the screen has changed in the meantime.
class TapDispatcher : public QObject
{
public:
    explicit TapDispatcher(FrameClock &frames);

    /// Paths are resolved below \a scope. False when no entry took the tap.
    bool dispatch(const TapTable &table, const View &scope, QPointF point);
    void run(const TapSteps &steps);

    /// Plays the control's flash, from its start if it is playing already.
    void showTap(const View &control);
    void showLong(const View &control);
    void hideTap(const View &control);

private:
    bool offer(const TapEntry &entry, const View &control, QPointF point);
    void flash(const View &control, Millis length);

    FrameClock &frames_;
};

} // namespace pelorin
