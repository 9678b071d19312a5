/*
 * Turns the outcome of one HTTP request into a yes or no, with at most one check pending.
 */
#include "platform/ReachabilityMonitor.h"

namespace pelorin {

ReachabilityMonitor::ReachabilityMonitor(Clock &clock, HttpClient &http)
    : loader_(http)
    , refusal_(clock)
{}

void ReachabilityMonitor::check(const QString &address, const std::function<void(bool)> &report)
{
    stop();
    const HttpHandlers handlers{
        .complete = [report](const QByteArray &) { report(true); },
        .failed = [report](int status) { report(status > 0 && status < 500); },
    };
    // A refused load is reported by a 0 ms timer, which stop() can still cancel.
    if (!loader_.load({.address = address, .cookies = false}, handlers))
        refusal_.start(0ms, [report] { report(false); });
}

void ReachabilityMonitor::stop()
{
    loader_.close();
    refusal_.stop();
}

} // namespace pelorin
