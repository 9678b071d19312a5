#pragma once

#include <QProcess>

#include <sys/types.h>

namespace pelorin {

/// A program that runs beside a test. It ends with this object, together with its own children,
/// and does not outlive a test that crashes.
class ChildProcess
{
public:
    /// Starts the program with \a input as all of its standard input. Throws when it cannot start.
    ChildProcess(const QString &program, const QStringList &arguments, const QByteArray &input = {});
    ~ChildProcess();
    Q_DISABLE_COPY_MOVE(ChildProcess)

    /// All that it has written to its standard output so far.
    QString output();
    /// All that it has written to its standard error so far.
    QString errors();
    bool isRunning() const;
    /// Kept from the start, also once the program has ended.
    qint64 processId() const { return pid_; }
    /// Runs the event loop until it has ended. Gives its exit status, or -1 when it did not exit.
    int finish();
    /// Sends a POSIX signal to the program alone.
    void send(int signal);

private:
    QProcess process_;
    pid_t pid_ = 0;
    QByteArray output_;
    QByteArray errors_;
};

} // namespace pelorin
