/*
 * Carries a signal from its handler to the event loop through an eventfd: the handler does no more
 * than write to it, and the notifier then runs the action.
 */
#include "platform/linux/TerminationSignals.h"

#include <sys/eventfd.h>

#include <csignal>

namespace pelorin {
namespace {

/// Never closed: a handler may be using it on another thread.
int wakeUpDescriptor()
{
    // The constructor makes the first call, before any handler is installed, so a handler never
    // runs this initialisation.
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(Action action)
    : notifier_(wakeUpDescriptor(), QSocketNotifier::Read)
{
    QObject::connect(&notifier_, &QSocketNotifier::activated, [action = std::move(action)] {
        // Reading resets the count, so signals that pile up before the loop gets here give one
        // action.
        if (eventfd_t count = 0; eventfd_read(wakeUpDescriptor(), &count) == 0)
            action();
    });
    handleWith([](int) { eventfd_write(wakeUpDescriptor(), 1); });
}

TerminationSignals::~TerminationSignals()
{
    handleWith(SIG_DFL);
}

} // namespace pelorin
