#pragma once

/// The device's two analytics services, and its source of links into the app.
///
/// None of their operations may throw or block. One that is not supported is asked for nothing but
/// initialise() and isSupported().

#include <QVariantMap>

#include <functional>
#include <optional>

namespace pelorin {

/// The live service: events and properties of the user.
class LiveAnalyticsService
{
public:
    /// The service's standard event for a start of the app.
    static inline const QString appOpenEvent = QStringLiteral("app_open");

    virtual ~LiveAnalyticsService() = default;

    /// After a failure it is called again at the next use.
    virtual bool initialise() = 0;
    virtual bool isSupported() const = 0;
    /// Whether the service took the event.
    virtual bool logEvent(const QString &name, const QVariantMap &parameters) = 0;
    virtual void setUserProperty(const QString &name, const QString &value) = 0;
    virtual bool setUserId(const QString &id) = 0;
    /// The service's configuration, to be read by a person and so without its keys. None if it has none.
    virtual std::optional<QString> options() const = 0;
};

/// The second service: events that are grouped into sessions.
class SessionAnalyticsService
{
public:
    struct Setup {
        QString applicationKey;
        QString appVersion;
        /// A session that starts within this time of the last one's end continues it.
        int sessionContinueSeconds = 0;
        bool logging = true;
        bool crashReporting = false;
    };

    virtual ~SessionAnalyticsService() = default;

    virtual bool initialise() = 0;
    virtual bool isSupported() const = 0;
    /// Comes before the first session.
    virtual void configure(const Setup &setup) = 0;
    /// initialise() may follow.
    virtual void dispose() = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    virtual void logEvent(const QString &name, const QVariantMap &parameters) = 0;
    virtual void setUserId(const QString &id) = 0;
    virtual void setLocation(double lat, double lon, double accuracyMetres) = 0;
};

/// The addresses by which the user was led into the app.
class DynamicLinks
{
public:
    using Listener = std::function<void(const QString &link)>;

    virtual ~DynamicLinks() = default;

    virtual bool initialise() = 0;
    virtual bool isSupported() const = 0;
    /// Replaces the listener; an empty one removes it. Each link is delivered once at most, and one that
    /// launched the app may be delivered from within this call.
    virtual void listen(Listener listener) = 0;
};

} // namespace pelorin
