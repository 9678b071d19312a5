/*
 * Prints a launch's lines to standard output, takes its memory from the kernel and counts frames
 * through the window's frameSwapped signal.
 */
#include "Child.h"

#include "Bench.h"

#include <QFile>
#include <QQuickWindow>

#include <unistd.h>

#include <iostream>

namespace pelorin::bench {

void say(const QString &words)
{
    std::cout << words.toStdString() << std::endl;
}

qint64 residentKilobytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // Field 1 is the resident size in pages: 5000 pages of 4096 bytes make 20000 kilobytes.
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

FrameCounter::FrameCounter(QQuickWindow &window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
        if (frames_++ == 0)
            say(said::frame);
    });
}

} // namespace pelorin::bench
