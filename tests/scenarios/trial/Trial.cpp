#include "Trial.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace pelorin::trial {

bool isFull()
{
    return qEnvironmentVariable("PELORIN_TRIAL_SIZE") == u"full";
}

int size(int quick, int full)
{
    return isFull() ? full : quick;
}

quint32 seed()
{
    bool ok = false;
    const quint32 chosen = qEnvironmentVariable("PELORIN_TRIAL_SEED").toUInt(&ok);
    return ok ? chosen : 1;
}

qint64 residentKiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void report(const QString &trial, const QString &figures)
{
    std::printf("[ trial    ] %s (%s, seed %u): %s\n", qPrintable(trial), isFull() ? "full" : "quick", seed(),
                qPrintable(figures));
    std::fflush(stdout);
}

double Stopwatch::seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

} // namespace pelorin::trial
