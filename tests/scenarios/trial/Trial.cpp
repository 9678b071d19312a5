/*
 * Reads a trial's size and seed from the environment, measures memory and time, and prints the
 * figures on one line. Nothing is kept between calls: report asks for size and seed again as it
 * prints.
 */
#include "Trial.h"

#include <QFile>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime offers it; not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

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
    // Unset, negative or unreadable text clears ok, and the seed is then 1; a given 0 is kept.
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
    // The second field counts resident pages: with pages of 4096 bytes, 25000 of them make 100000
    // KiB.
    return pages.size() > 1 ? pages[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

qint64 heldKiB()
{
#ifdef __SANITIZE_ADDRESS__
    // Its quarantine keeps freed blocks resident for a while, but its count leaves them out.
    return qint64(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that are mapped on their own count in hblkhd and not in uordblks, so both are
    // needed.
    return qint64((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

void report(const QString &trial, const QString &figures)
{
    std::printf("[ trial    ] %s (%s, seed %u): %s\n", qPrintable(trial), isFull() ? "full" : "quick", seed(),
                qPrintable(figures));
    std::fflush(stdout);
}

std::chrono::nanoseconds threadTime()
{
    timespec time = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Stopwatch::seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

} // namespace pelorin::trial
