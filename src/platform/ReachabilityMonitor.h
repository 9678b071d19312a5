#pragma once

#include "platform/Http.h"

namespace pelorin {

/// Finds out, with one request, whether a web address answers.
class ReachabilityMonitor
{
public:
    ReachabilityMonitor(Clock &clock, HttpClient &http);

    /// Reports once, after this call has returned, and drops the check before it. A server that
    /// refuses the request has answered; one that reports a fault of its own (5xx) has not.
    void check(const QString &address, const std::function<void(bool available)> &report);
    /// Drops the running check.
    void stop();

private:
    HttpLoader loader_;
    Timer refusal_;
};

} // namespace pelorin
