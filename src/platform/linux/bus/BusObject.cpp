/*
 * Talks to D-Bus from a plain address: each operation uses the object's fields to build a message,
 * a match or a watcher on the shared bus connection. Asynchronous replies go through call(), on
 * which readProperties() rests. Properties are reached by addressing the same object under the
 * standard Properties interface. Replies and service news are tied to an owner and stop with it.
 */
#include "platform/linux/bus/BusObject.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

namespace pelorin {
namespace {

QDBusMessage methodCall(const BusObject &object, const QString &method, const QVariantList &arguments)
{
    auto message = QDBusMessage::createMethodCall(object.service, object.path, object.interface, method);
    message.setArguments(arguments);
    return message;
}

} // namespace

QDBusConnection BusObject::connection() const
{
    return bus == QDBusConnection::SystemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
}

void BusObject::send(const QString &method, const QVariantList &arguments) const
{
    connection().send(methodCall(*this, method, arguments));
}

void BusObject::call(const QString &method, const QVariantList &arguments, QObject *owner,
                     ReplyHandler handler) const
{
    QDBusConnection link = connection();
    // Without a bus Qt gives a call that never finishes.
    const auto pending = link.isConnected()
                             ? link.asyncCall(methodCall(*this, method, arguments))
                             : QDBusPendingCall::fromError({QDBusError::Disconnected, "no bus"});
    // As a child of the owner, the watcher dies with it, and the handler is then never called. A
    // call that has failed already still reports from the event loop, so the handler does not run
    // inside call().
    auto *watcher = new QDBusPendingCallWatcher(pending, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [watcher, handler = std::move(handler)] {
                         // The handler may destroy the owner.
                         watcher->setParent(nullptr);
                         // The deletion waits for the event loop, so the reply can still be read
                         // below.
                         watcher->deleteLater();
                         handler(watcher->reply());
                     });
}

QDBusMessage BusObject::callAndWait(const QString &method, const QVariantList &arguments) const
{
    return connection().call(methodCall(*this, method, arguments));
}

void BusObject::setProperty(const QString &name, const QVariant &value) const
{
    // Set takes its value as a variant. Without the wrapper a uint would go out with the signature
    // ssu, where the method expects ssv.
    properties().send("Set", {interface, name, QVariant::fromValue(QDBusVariant(value))});
}

void BusObject::readProperties(QObject *owner, std::function<void(const QVariantMap &)> handler) const
{
    properties().call(
        "GetAll", {interface}, owner, [handler = std::move(handler)](const QDBusMessage &reply) {
            // The signature is checked before first(), which needs an argument to be there. An
            // error or an unexpected answer becomes an empty map, so the handler still hears of
            // it.
            handler(reply.signature() == "a{sv}" ? qdbus_cast<QVariantMap>(reply.arguments().first())
                                                 : QVariantMap());
        });
}

void BusObject::subscribe(const QString &signal, QObject *receiver, const char *slot) const
{
    connection().connect(service, path, interface, signal, receiver, slot);
}

void BusObject::subscribeToProperties(QObject *receiver, const char *slot) const
{
    // The signal belongs to the Properties interface and is not filtered by its arguments, so a
    // change in another interface of the same object calls the slot too.
    properties().subscribe("PropertiesChanged", receiver, slot);
}

void BusObject::watchService(QObject *owner, std::function<void(bool)> handler) const
{
    watchOwner(owner, [handler = std::move(handler)](bool present, const QString &) { handler(present); });
}

void BusObject::watchOwner(QObject *owner, std::function<void(bool, const QString &)> handler) const
{
    auto *watcher =
        new QDBusServiceWatcher(service, connection(), QDBusServiceWatcher::WatchForOwnerChange, owner);
    QObject::connect(
        watcher, &QDBusServiceWatcher::serviceOwnerChanged, owner,
        [handler = std::move(handler)](const QString &, const QString &before, const QString &now) {
            // When :1.5 gives way to :1.9, both names are set: the handler gets false with :1.5
            // first, then true with :1.9. A plain start or stop leaves one of them empty.
            if (!before.isEmpty())
                handler(false, before);
            if (!now.isEmpty())
                handler(true, now);
        });
}

BusObject BusObject::properties() const
{
    return {bus, service, path, "org.freedesktop.DBus.Properties"};
}

bool isError(const QDBusMessage &reply)
{
    // Whatever is not a proper reply counts as an error, an invalid message included.
    return reply.type() != QDBusMessage::ReplyMessage;
}

bool isServiceMissing(const QDBusMessage &reply)
{
    const QDBusError::ErrorType error = QDBusError(reply).type();
    return error == QDBusError::ServiceUnknown || error == QDBusError::Disconnected;
}

} // namespace pelorin
