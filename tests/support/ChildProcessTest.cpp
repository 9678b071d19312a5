#include "support/ChildProcess.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace pelorin {
namespace {

/// Gone, or a zombie that nobody has reaped yet.
bool hasEnded(pid_t pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().split(' ').value(2) == "Z";
}

TEST(ChildProcess, EndsWithItsOwnChildren)
{
    pid_t grandchild = 0;
    {
        ChildProcess child("/bin/sh", {"-c", "sleep 600 & echo $!; wait"});
        ASSERT_TRUE(eventually([&] { return child.output().endsWith('\n'); }));
        grandchild = child.output().trimmed().toInt();
    }
    EXPECT_TRUE(eventually([&] { return hasEnded(grandchild); }));
}

TEST(ChildProcess, EndsAChildThatJoinedTheRunnersGroupAloneAndTheRunnerLives)
{
    // Should the child outlive its end, it leaves a mark; it never waits long enough to be judged late.
    const QTemporaryDir folder;
    const QString mark = folder.filePath("outlived");
    const QString script = "import os, sys, time\n"
                           "os.setpgid(0, os.getpgid(os.getppid()))\n"
                           "print('joined', flush=True)\n"
                           "time.sleep(20)\n"
                           "open(sys.argv[1], 'w').close()\n";
    {
        ChildProcess child("python3", {"-c", script, mark});
        ASSERT_TRUE(eventually([&] { return child.output() == "joined\n"; })) << child.errors().toStdString();
        ASSERT_EQ(getpgid(pid_t(child.processId())), getpgrp());
    }
    EXPECT_FALSE(QFile::exists(mark)) << "the child was not ended";
}

} // namespace
} // namespace pelorin
