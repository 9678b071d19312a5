/*
 * Binds the intervals and the times of the last successful reports to the option store; counters,
 * flags and the status line are not bound here and begin at their defaults.
 */
#include "reporting/engine/ReportingState.h"

#include "core/OptionStore.h"

namespace pelorin {

ReportingState::ReportingState(OptionStore &store)
{
    store.keepNonEmpty("veskPositionInterval", veskPositionInterval, veskPositionInterval);
    store.keepNonEmpty("veskStaticInterval", veskStaticInterval, veskStaticInterval);
    store.keepNonEmpty("veskNotificationInterval", veskNotificationInterval, veskNotificationInterval);
    store.keep("lastVeskPosTime", lastVeskPosTime);
    store.keep("lastVeskStaticTime", lastVeskStaticTime);
}

} // namespace pelorin
