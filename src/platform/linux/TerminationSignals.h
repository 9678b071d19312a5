#pragma once

#include "platform/Clock.h"

#include <QSocketNotifier>

namespace pelorin {

/// Turns SIGTERM, SIGINT and SIGHUP into an action on the event loop. A process has one at most.
///
/// Each signal is caught once, so sending it again still ends an app that hangs.
class TerminationSignals
{
public:
    explicit TerminationSignals(Action action);
    ~TerminationSignals();
    Q_DISABLE_COPY_MOVE(TerminationSignals)

private:
    QSocketNotifier notifier_;
};

} // namespace pelorin
