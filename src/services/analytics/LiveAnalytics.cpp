/*
 * Starts the live analytics service on demand and passes events, user properties and links through
 * it. Each call that sends something goes through start(), which initialises the service first if
 * that has not yet succeeded, so a failed start is tried again at the next use. Outcomes are
 * written to the on-screen log and not returned to the caller.
 */
#include "services/analytics/LiveAnalytics.h"

#include "platform/AnalyticsServices.h"
#include "services/ScreenLog.h"

namespace pelorin {
namespace {

// Gives "true" or "false".
QString textOf(bool value)
{
    return QVariant(value).toString();
}

} // namespace

LiveAnalytics::LiveAnalytics(LiveAnalyticsService &service, DynamicLinks &links, ScreenLog &log)
    : service_(service)
    , links_(links)
    , log_(log)
{}

LiveAnalytics::~LiveAnalytics()
{
    // The handler set in initDynamicLinksFirebase() captures this, so it is replaced by an empty
    // one before the object goes.
    if (links_.isSupported())
        links_.listen({});
}

void LiveAnalytics::initFirebaseAnalytics()
{
    isInitFirebase_ = isInitFirebase_ || service_.initialise();
    initDynamicLinksFirebase();
    log_.messageLogFirebase("initFirebaseAnalytics isInitFirebase=" + textOf(isInitFirebase_));
    // The check also prevents endless recursion: the event goes through record() and start(),
    // which would call this method again if the flag were still false.
    if (isInitFirebase_)
        analyticsEventFirebase(LiveAnalyticsService::appOpenEvent);
}

void LiveAnalytics::analyticsEventFirebase(const QString &name, const std::optional<QString> &value)
{
    record(name, "value", value);
}

void LiveAnalytics::analyticsEventFirebaseIntent(const QString &name, const std::optional<QString> &source)
{
    record(name, "Source", source);
}

void LiveAnalytics::setUserPropertiesFirebase(bool islogin)
{
    if (start())
        service_.setUserProperty("login", textOf(islogin));
}

void LiveAnalytics::setUserIDFirebase(const QString &installid)
{
    if (start())
        log_.messageLogFirebase("setUserID success:" + textOf(service_.setUserId(installid)));
}

void LiveAnalytics::getFirebaseOptions()
{
    if (service_.isSupported())
        log_.messageLogFirebase(service_.options().value_or("APPLICATION NOT CONFIGURED"));
}

bool LiveAnalytics::start()
{
    if (!isInitFirebase_)
        initFirebaseAnalytics();
    return isInitFirebase_ && service_.isSupported();
}

void LiveAnalytics::initDynamicLinksFirebase()
{
    isInitDynamicLinks_ = isInitDynamicLinks_ || links_.initialise();
    log_.messageLogFirebase("isInitDynamicLinks isInitDynamicLinks=" + textOf(isInitDynamicLinks_));
    if (links_.isSupported())
        links_.listen([this](const QString &link) { dynamicLink_receivedHandler(link); });
}

void LiveAnalytics::dynamicLink_receivedHandler(const QString &link)
{
    log_.messageLogFirebase("dynamicLink_receivedHandler link=" + link);
    emit linkReceived(link);
}

void LiveAnalytics::record(const QString &name, const QString &parameter, const std::optional<QString> &value)
{
    if (!start())
        return;
    // No value means no parameters at all, whereas an empty text that is present is still sent as
    // one.
    const bool success = service_.logEvent(name, value ? QVariantMap{{parameter, *value}} : QVariantMap());
    log_.messageLogFirebase("firebase event:" + name + " success:" + textOf(success));
}

} // namespace pelorin
