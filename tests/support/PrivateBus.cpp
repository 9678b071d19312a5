/*
 * Gives tests a D-Bus daemon of their own and runs services on it as child processes. The
 * constructor points both the session and the system bus at that daemon and moves the home and XDG
 * folders; the destructor stops the services and then puts the folder variables back. Starting and
 * stopping wait until the bus shows the change, so a test can call a service as soon as start
 * returns.
 */
#include "support/PrivateBus.h"

#include "support/RealTime.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <stdexcept>

namespace pelorin {
namespace {

constexpr int callLimitMs = 60'000;

/// Qt connects to each bus once in a process, so one daemon serves all the tests of a process.
QString busAddress()
{
    static const QString address = [] {
        // Never destroyed: Qt uses the bus until the process ends, and the daemon ends with it.
        static auto *const daemon = new ChildProcess(
            "dbus-daemon", {"--nofork", "--print-address", "--config-file", PELORIN_BUS_CONFIG});
        // Output can arrive in pieces, so the address counts as complete only once its line has
        // ended.
        if (!eventually([] { return daemon->output().endsWith(u'\n'); }))
            throw std::runtime_error("the bus did not start: " + daemon->errors().toStdString());
        return daemon->output().trimmed();
    }();
    return address;
}

} // namespace

PrivateBus::PrivateBus()
{
    // These must be set before Qt first connects, as it reads the address then. They bypass
    // setVariable and so stay set after this object, matching the daemon that serves the whole
    // process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress().toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress().toUtf8());
    setVariable("HOME", home());
    setVariable("XDG_RUNTIME_DIR", home());
    setVariable("XDG_CACHE_HOME", home_.filePath(".cache"));
    setVariable("XDG_CONFIG_HOME", home_.filePath(".config"));
    setVariable("XDG_DATA_HOME", home_.filePath(".local/share"));
}

PrivateBus::~PrivateBus()
{
    while (!services_.empty())
        stop(QString(services_.begin()->first));
    for (const auto &[name, value] : formerVariables_) {
        // A null value means that the variable was not set before, so it is removed instead of
        // being left empty.
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

ChildProcess &PrivateBus::start(const QString &service, const QString &program, const QStringList &arguments,
                                const QByteArray &input)
{
    ChildProcess &child = *(services_[service] = std::make_unique<ChildProcess>(program, arguments, input));
    // The wait also ends when the program exits, so that a failed start is reported at once; the
    // second look at the bus tells that case and a time-out from success.
    if (!eventually([&] { return has(service) || !child.isRunning(); }) || !has(service))
        throw std::runtime_error((service + " did not start: " + child.errors()).toStdString());
    return child;
}

ChildProcess &PrivateBus::mock(const QString &service, const QString &mockTemplate, const QString &parameters)
{
    return start(service, "/usr/bin/python3",
                 {"-B", "-u", "-m", "dbusmock", "--template", mockTemplate, "--parameters", parameters});
}

void PrivateBus::stop(const QString &service)
{
    // Erasing the entry ends the program, but the bus gives up its name only when it notices the
    // lost connection, hence the wait.
    services_.erase(service);
    if (!eventually([&] { return !has(service); }))
        qFatal("%s is still on the bus", qPrintable(service));
}

bool PrivateBus::has(const QString &service)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(service);
}

QVariantList PrivateBus::call(const QString &service, const QString &path, const QString &method,
                              const QVariantList &arguments)
{
    auto message =
        QDBusMessage::createMethodCall(service, path, method.section(u'.', 0, -2), method.section(u'.', -1));
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, callLimitMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error((method + " failed: " + reply.errorMessage()).toStdString());
    return reply.arguments();
}

QVariant PrivateBus::property(const QString &service, const QString &path, const QString &name)
{
    const QVariantList reply = call(service, path, "org.freedesktop.DBus.Properties.Get",
                                    {name.section(u'.', 0, -2), name.section(u'.', -1)});
    // Get wraps the value in a D-Bus variant, which has to be opened to reach the value itself.
    return reply.first().value<QDBusVariant>().variant();
}

void PrivateBus::setVariable(const char *name, const QString &value)
{
    // The old value has to be saved before it is overwritten, for the destructor to restore.
    formerVariables_.emplace(name, qgetenv(name));
    qputenv(name, value.toUtf8());
}

} // namespace pelorin
