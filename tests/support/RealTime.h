#pragma once

/// Waiting in real time, for tests that talk to other processes.

#include "platform/Clock.h"

namespace pelorin {

/// Runs the event loop until \a condition holds, and says whether it came to. The limit is meant
/// for a machine under heavy load; only a failing test waits that long.
[[nodiscard]] bool eventually(const std::function<bool()> &condition, Millis limit = 60s);

/// A TCP port on loopback that nothing listened on a moment ago.
quint16 freePort();

} // namespace pelorin
