/*
 * Holds or releases the wake lock according to the stored mode and, for AtSailing, to whether
 * reporting is on. Mode changes and reporting changes end in apply, while resume can override it
 * once after an alarm.
 */
#include "reporting/engine/KeepAwake.h"

#include "core/OptionStore.h"
#include "platform/WakeLock.h"
#include "reporting/engine/ReportingState.h"

namespace pelorin {
namespace {

constexpr Millis secondReleaseDelay = 3s;

// nameOf indexes this table by the enum's value, so the rows must keep the order of AwakeMode.
const OptionStore::Texts<AwakeMode> modeNames{
    {AwakeMode::Always, "always"}, {AwakeMode::AtSailing, "atsailing"}, {AwakeMode::Never, "never"}};

} // namespace

QString nameOf(AwakeMode mode)
{
    return modeNames[int(mode)].second;
}

KeepAwake::KeepAwake(Clock &clock, WakeLock &lock, OptionStore &store, const ReportingState &state)
    : lock_(lock)
    , state_(state)
    , secondRelease_(clock)
{
    store.keepEnum("veskawake", veskawake_, AwakeMode::AtSailing, modeNames);
}

void KeepAwake::setCruiseAwake(AwakeMode mode)
{
    veskawake_ = mode;
    apply();
}

void KeepAwake::apply()
{
    if (veskawake_ == AwakeMode::Always || (veskawake_ == AwakeMode::AtSailing && state_.isvesksending))
        keepAwakeEnable();
    else
        keepAwakeDisable();
}

void KeepAwake::followReporting()
{
    // The other two modes do not depend on reporting.
    if (veskawake_ == AwakeMode::AtSailing)
        apply();
}

void KeepAwake::resume()
{
    // The exchange clears the flag, so it suppresses just one resume.
    if (!std::exchange(isDisableAwakeOnStartUp, false)) {
        apply();
        return;
    }
    keepAwakeDisable();
    // Released now and again after three seconds, in whatever mode.
    secondRelease_.start(secondReleaseDelay, [this] { keepAwakeDisable(); });
}

void KeepAwake::keepAwakeEnable()
{
    lock_.setHeld(true);
}

void KeepAwake::keepAwakeDisable()
{
    lock_.setHeld(false);
}

} // namespace pelorin
