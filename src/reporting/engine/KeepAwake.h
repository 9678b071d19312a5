#pragma once

#include "platform/Clock.h"

namespace pelorin {

class OptionStore;
class ReportingState;
class WakeLock;

enum class AwakeMode { Always, AtSailing, Never };

/// As it is stored.
QString nameOf(AwakeMode mode);

/// Keeps the screen awake always, while reporting, or never.
class KeepAwake
{
public:
    KeepAwake(Clock &clock, WakeLock &lock, OptionStore &store, const ReportingState &state);

    AwakeMode veskawake() const { return veskawake_; }
    /// Stores the mode and applies it.
    void setCruiseAwake(AwakeMode mode);
    void apply();
    /// To be called when reporting has started or stopped.
    void followReporting();
    /// To be called when the app comes to the front while reporting.
    void resume();

    /// An alarm, not the user, is about to bring the app to the front: the screen must sleep again.
    bool isDisableAwakeOnStartUp = false;

private:
    void keepAwakeEnable();
    void keepAwakeDisable();

    WakeLock &lock_;
    const ReportingState &state_;
    AwakeMode veskawake_ = AwakeMode::AtSailing;
    Timer secondRelease_;
};

} // namespace pelorin
