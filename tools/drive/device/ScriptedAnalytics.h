/*
 * Stands in for the analytics and link services, keeping what the app passes in public members for
 * a test to read. The template supplies the two start-up answers on top of whichever service
 * interface it is given, and both analytics classes collect their events in the same kind of
 * record. The switches affect only those two answers: events are recorded whatever they say.
 */
#pragma once

/// Analytics services that record what they are given.

#include "platform/AnalyticsServices.h"

namespace pelorin::drive {

/// Lets a test make a service fail or go missing.
template <typename Service>
class ScriptedService : public Service
{
public:
    // Read at each call, so a test can let one attempt fail and the next succeed.
    bool initialise() override { return canInitialise; }
    bool isSupported() const override { return supported; }

    bool canInitialise = true;
    bool supported = true;
};

// Logging one name twice leaves two entries in names, in order of arrival, but only the second set
// of parameters in latest.
struct RecordedEvents {
    void add(const QString &name, const QVariantMap &parameters)
    {
        names.append(name);
        latest.insert(name, parameters);
    }

    QStringList names;
    /// The parameters of the last event of each name.
    QMap<QString, QVariantMap> latest;
};

class ScriptedLiveAnalytics : public ScriptedService<LiveAnalyticsService>
{
public:
    bool logEvent(const QString &name, const QVariantMap &parameters) override
    {
        events.add(name, parameters);
        return true;
    }

    bool setUserId(const QString &id) override
    {
        userId = id;
        return true;
    }

    // A later value for the same name replaces the earlier one.
    void setUserProperty(const QString &name, const QString &value) override { userProperties[name] = value; }
    std::optional<QString> options() const override { return configuration; }

    RecordedEvents events;
    QMap<QString, QString> userProperties;
    QString userId;
    // Unset until a test fills it, which options() reports as no value and not as an empty string.
    std::optional<QString> configuration;
};

class ScriptedSessionAnalytics : public ScriptedService<SessionAnalyticsService>
{
public:
    void configure(const Setup &given) override { setup = given; }
    // Drops only the setup. The events, the user and the session flag stay readable afterwards.
    void dispose() override { setup.reset(); }
    void startSession() override { isInSession = true; }
    void endSession() override { isInSession = false; }
    void logEvent(const QString &name, const QVariantMap &parameters) override
    {
        events.add(name, parameters);
    }
    void setUserId(const QString &id) override { userId = id; }
    void setLocation(double lat, double lon, double accuracyMetres) override
    {
        location = {lat, lon, accuracyMetres};
    }

    // Holds a value only between configure() and dispose().
    std::optional<Setup> setup;
    bool isInSession = false;
    RecordedEvents events;
    // The last id given; an earlier one is not kept.
    QString userId;
    /// Latitude, longitude and accuracy.
    QList<double> location;
};

// Holds one listener at a time: another listen() replaces it. The listener runs inside receive(),
// not later on the clock.
class ScriptedLinks : public ScriptedService<DynamicLinks>
{
public:
    void listen(Listener listener) override { listener_ = std::move(listener); }

    /// A link that nobody listens for is lost.
    void receive(const QString &link) const
    {
        if (listener_)
            listener_(link);
    }

private:
    Listener listener_;
};

} // namespace pelorin::drive
