#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

namespace pelorin {

/// The address of one interface of an object on D-Bus. Unlike QDBusInterface it costs nothing to
/// make, and never waits for the service.
struct BusObject {
    using ReplyHandler = std::function<void(const QDBusMessage &reply)>;

    QDBusConnection::BusType bus;
    QString service;
    QString path;
    QString interface;

    QDBusConnection connection() const;

    /// Calls \a method and ignores the outcome.
    void send(const QString &method, const QVariantList &arguments = {}) const;
    /// Hands the reply or the error to \a handler from the event loop, unless \a owner has died.
    void call(const QString &method, const QVariantList &arguments, QObject *owner,
              ReplyHandler handler) const;
    /// Blocks, so it is not for the thread that runs the app.
    QDBusMessage callAndWait(const QString &method, const QVariantList &arguments) const;

    void setProperty(const QString &name, const QVariant &value) const;
    /// Hands over all the properties; none when they cannot be read.
    void readProperties(QObject *owner, std::function<void(const QVariantMap &)> handler) const;

    /// Connects a signal of the service to a slot, which is given with SLOT().
    void subscribe(const QString &signal, QObject *receiver, const char *slot) const;
    void subscribeToProperties(QObject *receiver, const char *slot) const;
    /// Tells \a handler whenever the service comes or goes, while \a owner lives. A service that is
    /// replaced by another does both.
    void watchService(QObject *owner, std::function<void(bool present)> handler) const;
    /// The same, with the unique name of the owner that comes or goes.
    void watchOwner(QObject *owner, std::function<void(bool present, const QString &name)> handler) const;

private:
    BusObject properties() const;
};

bool isError(const QDBusMessage &reply);
/// The reply says that there is no bus, or no such service on it.
bool isServiceMissing(const QDBusMessage &reply);

} // namespace pelorin
