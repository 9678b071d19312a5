#pragma once

#include "support/ChildProcess.h"

#include <QDBusMessage>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace pelorin {

/// A desktop session of the test's own: a fresh HOME and XDG_RUNTIME_DIR, and an empty D-Bus that
/// stands for both the session and the system bus, in this process and in those that it starts.
///
/// Make it before anything touches D-Bus. What cannot be set up throws, which fails the test.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    Q_DISABLE_COPY_MOVE(PrivateBus)

    QString home() const { return home_.path(); }

    /// Starts a program, and waits until it has taken the bus name \a service.
    ChildProcess &start(const QString &service, const QString &program, const QStringList &arguments,
                        const QByteArray &input = {});
    /// Starts a python3-dbusmock template, given by name or as a file, with its \a parameters in JSON.
    /// The mock logs the calls that it gets to its output.
    ChildProcess &mock(const QString &service, const QString &mockTemplate, const QString &parameters = "{}");
    /// Kills what was started as \a service, and waits until the name is free.
    void stop(const QString &service);

    static bool has(const QString &service);
    /// Calls \a method, written "interface.Member", and gives the values of the reply.
    static QVariantList call(const QString &service, const QString &path, const QString &method,
                             const QVariantList &arguments = {});
    /// Reads \a name, written "interface.Property".
    static QVariant property(const QString &service, const QString &path, const QString &name);

private:
    void setVariable(const char *name, const QString &value);

    QTemporaryDir home_;
    std::map<QByteArray, QByteArray> formerVariables_;
    std::map<QString, std::unique_ptr<ChildProcess>> services_;
};

} // namespace pelorin
