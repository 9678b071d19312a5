/*
 * Waits on a condition while Qt's event loop keeps running, and finds a free TCP port.
 */
#include "support/RealTime.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

namespace pelorin {

bool eventually(const std::function<bool()> &condition, Millis limit)
{
    const QDeadlineTimer deadline(limit);
    // The condition is tried before the deadline, so it runs once even with a zero limit.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(10ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace pelorin
