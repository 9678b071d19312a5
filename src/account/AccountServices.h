#pragma once

#include "platform/Http.h"

class QJsonValue;

namespace pelorin {

class AccountRequests;
class Analytics;
class WebHost;
struct BuildSettings;

/// What the signed-in account is entitled to, as the service tells after each login.
class AccountServices : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        const BuildSettings &settings;
        WebHost &host;
        const AccountRequests &requests;
        Analytics &analytics;
    };

    struct Flags {
        bool service_nautical = false;
        bool service_voyage_forecasts = false;
        bool service_weather_extended = false;
        bool service_density = false;
        bool service_enthusiast = false;
        bool service_vessel_notes = false;
        bool service_advanced_filters = false;
    };

    explicit AccountServices(const Needs &needs);

    const Flags &flags() const { return flags_; }
    bool isServicesLoaded() const { return isServicesLoaded_; }

    /// Sends the request, with the whole schedule of retries before it.
    void checkServicesAfresh();
    /// Also drops the request and its retries: they belong to the session that has ended.
    void clearServices();

signals:
    /// The service does not know who is asking, so a new login is due.
    void userUnknown();
    void optionsChanged();

private:
    void checkServices();
    void completeServicesHandler(const QByteArray &body);
    void loaderIOErrorHandlerServices();
    Flags flagsOf(const QJsonValue &services) const;

    Needs use_;
    HttpLoader urlLoaderServices_;
    Timer retry_;
    Flags flags_;
    bool isServicesLoaded_ = false;
    int checkservicescount_ = 0;
    int refrestAfterFailedServicesCount_ = 0;
};

} // namespace pelorin
