/*
 * Runs one timer per alarm id; an alarm that comes due in idle mode waits in deferred_ until the
 * device's modes change.
 */
#include "platform/Alarms.h"

#include "platform/DeviceModes.h"

namespace pelorin {

Alarms::Alarms(Clock &clock, DeviceModes &modes)
    : clock_(clock)
    , modes_(modes)
{
    connect(&modes, &DeviceModes::changed, this, &Alarms::ringDeferred);
}

void Alarms::set(const Alarm &alarm)
{
    // Otherwise an alarm held back earlier under this id would replace the new one at the next
    // change of modes.
    deferred_.erase(alarm.id);
    Timer &timer = timers_.try_emplace(alarm.id, clock_).first->second;
    timer.start(Millis(clock_.now().msecsTo(alarm.due)), [this, alarm] { ring(alarm); });
}

void Alarms::cancelAll()
{
    timers_.clear();
    deferred_.clear();
}

void Alarms::ring(const Alarm &alarm)
{
    if (!alarm.allowedWhileIdle && modes_.isIdle()) {
        deferred_[alarm.id] = alarm;
        return;
    }
    emit fired(alarm.data);
    if (alarm.launchesApp)
        emit launchWanted();
}

void Alarms::ringDeferred()
{
    // The map is emptied before the loop, because set() erases from deferred_.
    for (const auto &[id, alarm] : std::exchange(deferred_, {}))
        set(alarm);
}

} // namespace pelorin
