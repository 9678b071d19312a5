#include "support/ChildProcess.h"

#include "support/RealTime.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace pelorin {

ChildProcess::ChildProcess(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    process_.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    process_.start(program, arguments);
    if (!process_.waitForStarted(-1))
        throw std::runtime_error("cannot start " + program.toStdString());
    pid_ = pid_t(process_.processId());
    process_.write(input);
    process_.waitForBytesWritten();
    process_.closeWriteChannel();
}

ChildProcess::~ChildProcess()
{
    if (!isRunning())
        return;
    // The child's group is its own only while it still leads it; one that has joined another
    // group is ended alone, so that no signal reaches the test runner's group.
    if (getpgid(pid_) == pid_)
        killpg(pid_, SIGKILL);
    else
        kill(pid_, SIGKILL);
    process_.waitForFinished(-1);
}

QString ChildProcess::output()
{
    return QString::fromUtf8(output_ += process_.readAllStandardOutput());
}

QString ChildProcess::errors()
{
    return QString::fromUtf8(errors_ += process_.readAllStandardError());
}

int ChildProcess::finish()
{
    const bool ended = eventually([this] { return !isRunning(); });
    return ended && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void ChildProcess::send(int signal)
{
    if (isRunning())
        kill(pid_, signal);
}

bool ChildProcess::isRunning() const
{
    // Until QProcess has reaped the child, which it does on this thread alone, no other process can
    // have its pid, nor a group its group id.
    return pid_ > 0 && process_.state() != QProcess::NotRunning;
}

} // namespace pelorin
