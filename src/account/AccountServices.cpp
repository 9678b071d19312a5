#include "account/AccountServices.h"

#include "account/AccountRequests.h"
#include "core/Json.h"
#include "core/WebHost.h"
#include "platform/BuildSettings.h"
#include "services/analytics/Analytics.h"

#include <QJsonArray>

namespace pelorin {
namespace {

constexpr int quickRetries = 10;
constexpr int allRetries = 20;
constexpr Millis quickPause = 500ms;
constexpr Millis slowPause = 5s;
constexpr int reloginLimit = 3;
constexpr int extendedForecastIntervals = 20;

} // namespace

AccountServices::AccountServices(const Needs &needs)
    : use_(needs)
    , urlLoaderServices_(needs.http)
    , retry_(needs.clock)
{}

void AccountServices::checkServicesAfresh()
{
    checkservicescount_ = 0;
    retry_.stop();
    checkServices();
}

void AccountServices::clearServices()
{
    flags_ = {};
    urlLoaderServices_.close();
    retry_.stop();
}

void AccountServices::checkServices()
{
    isServicesLoaded_ = false;
    const QString path = "/en/ajax_user_settings/get_user_settings/cache:" + use_.requests.cacheBuster();
    urlLoaderServices_.load(use_.requests.post(path, {isMobileField}),
                            {.complete = [this](const QByteArray &body) { completeServicesHandler(body); },
                             .failed = [this](int) { loaderIOErrorHandlerServices(); }});
}

void AccountServices::completeServicesHandler(const QByteArray &body)
{
    flags_ = {};
    const std::optional<QJsonValue> reply = json::parse(body);
    if (!reply) {
        loaderIOErrorHandlerServices();
        return;
    }

    isServicesLoaded_ = true;
    checkservicescount_ = 0;
    const bool knowsUser = !json::text((*reply)["options"]["user_id"]).isEmpty();
    if (!knowsUser && refrestAfterFailedServicesCount_ < reloginLimit) {
        ++refrestAfterFailedServicesCount_;
        emit userUnknown();
        return;
    }

    refrestAfterFailedServicesCount_ = 0;
    flags_ = flagsOf((*reply)["services"]);
    emit optionsChanged();
    use_.analytics.sendServicesAnalytics();
}

void AccountServices::loaderIOErrorHandlerServices()
{
    use_.host.loaderIOErrorHandlerSilent();
    if (++checkservicescount_ <= allRetries)
        retry_.start(checkservicescount_ <= quickRetries ? quickPause : slowPause,
                     [this] { checkServices(); });
}

AccountServices::Flags AccountServices::flagsOf(const QJsonValue &services) const
{
    const auto grants = [&services](const QString &key) { return json::isTrue(services[key]); };
    return {
        .service_nautical = grants(use_.settings.nauticalEntitlement) || grants("PelorinPlus"),
        .service_voyage_forecasts = grants("VoyageForecastService"),
        .service_weather_extended =
            services["WindForecastIntervals"].toArray().size() >= extendedForecastIntervals,
        .service_density = grants("DensityService"),
        .service_enthusiast = grants(use_.settings.entryPlanEntitlement),
        .service_vessel_notes = grants("VesselNotesService"),
        .service_advanced_filters = grants("ShowAdvancedFilters"),
    };
}

} // namespace pelorin
