/*
 * Fills the analytics and link interfaces without any service behind them. The two analytics
 * classes report a successful start but no support, and drop whatever they are given. The link
 * class does hold state: the launch address, which it passes on once.
 */
#pragma once

/// Linux has no analytics service, so nothing leaves the device.

#include "platform/AnalyticsServices.h"

#include <utility>

namespace pelorin {

class NoLiveAnalytics : public LiveAnalyticsService
{
public:
    // Starting succeeds although isSupported() is false, so a caller must ask the latter to learn
    // whether events go anywhere.
    bool initialise() override { return true; }
    bool isSupported() const override { return false; }
    bool logEvent(const QString &, const QVariantMap &) override { return false; }
    void setUserProperty(const QString &, const QString &) override {}
    bool setUserId(const QString &) override { return false; }
    std::optional<QString> options() const override { return {}; }
};

class NoSessionAnalytics : public SessionAnalyticsService
{
public:
    bool initialise() override { return true; }
    bool isSupported() const override { return false; }
    void configure(const Setup &) override {}
    void dispose() override {}
    void startSession() override {}
    void endSession() override {}
    void logEvent(const QString &, const QVariantMap &) override {}
    void setUserId(const QString &) override {}
    void setLocation(double, double, double) override {}
};

/// Holds the address on the command line, if there was one, for the first listener.
class CommandLineLink : public DynamicLinks
{
public:
    explicit CommandLineLink(QString link)
        : link_(std::move(link))
    {}

    bool initialise() override { return true; }
    bool isSupported() const override { return true; }

    void listen(Listener listener) override
    {
        // The link is emptied before the listener runs, so a listener that calls listen() again
        // does not get it twice. An empty listener leaves it in place for a later one.
        if (listener && !link_.isEmpty())
            listener(std::exchange(link_, {}));
    }

private:
    QString link_;
};

} // namespace pelorin
