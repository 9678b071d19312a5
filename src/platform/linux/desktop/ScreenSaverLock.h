#pragma once

#include "platform/WakeLock.h"

#include <QDBusMessage>
#include <QObject>
#include <QSet>

#include <optional>

namespace pelorin {

/// Inhibits org.freedesktop.ScreenSaver, which lifts the inhibition itself when the app is gone.
class ScreenSaverLock final : public WakeLock, private QObject
{
public:
    void setHeld(bool held) override;

private:
    void inhibit();
    void release();

    /// An inhibition, which only the service that granted it knows.
    struct Cookie {
        /// The unique name of that service on the bus.
        QString owner;
        uint number = 0;
    };

    void serviceChanged(bool present, const QString &owner);
    void takeReply(const QDBusMessage &reply, int presencesBefore);

    bool wanted_ = false;
    bool watching_ = false;
    bool awaitsCookie_ = false;
    std::optional<Cookie> cookie_;
    /// Unique names are never given out twice, so a reply from one of these is from a service that is gone.
    QSet<QString> departed_;
    /// How often the service has come.
    int presences_ = 0;
};

} // namespace pelorin
