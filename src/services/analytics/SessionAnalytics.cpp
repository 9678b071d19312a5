/*
 * Guards the second analytics service behind two flags, initialised and supported, and drops each
 * call while either is false. A third flag tracks whether the app counts a session as open, which
 * isBetweenSessions() reports.
 */
#include "services/analytics/SessionAnalytics.h"

#include "core/Build.h"
#include "platform/AnalyticsServices.h"

#include <QCryptographicHash>

namespace pelorin {

SessionAnalytics::SessionAnalytics(SessionAnalyticsService &service, QString applicationKey)
    : service_(service)
    , applicationKey_(std::move(applicationKey))
{}

void SessionAnalytics::initAnalytics()
{
    isInitAnalytics_ = isInitAnalytics_ || service_.initialise();
    analyticsIsSupported_ = service_.isSupported();
    if (!isReady())
        return;
    service_.configure({.applicationKey = applicationKey_, .appVersion = build::currentVersion});
    analyticsStartSession();
}

void SessionAnalytics::disposeAnalytics()
{
    // The order matters: the session must end before the service is disposed of, and both steps
    // need isInitAnalytics_ still set, or isReady() would skip them.
    analyticsEndSession();
    if (isReady())
        service_.dispose();
    isInitAnalytics_ = false;
}

void SessionAnalytics::analyticsStartSession()
{
    if (!isReady())
        return;
    service_.startSession();
    // Set before the signal, so that a slot already finds the session open.
    isAnalyticsSession_ = true;
    emit sessionStarted();
}

void SessionAnalytics::analyticsEndSession()
{
    analyticsEndSession2();
    isAnalyticsSession_ = false;
}

// Leaves isAnalyticsSession_ as it is, so isBetweenSessions() stays false and a later activation
// opens no new session.
void SessionAnalytics::analyticsEndSession2()
{
    if (isReady())
        service_.endSession();
}

void SessionAnalytics::analyticsEvent(const QString &name, const QVariantMap &parameters)
{
    if (isReady())
        service_.logEvent(name, parameters);
}

void SessionAnalytics::analyticsSetUserID(const QString &loginuserid)
{
    // Without the check for an empty id, its digest would be set as if it were a user.
    if (!isReady() || loginuserid.isEmpty())
        return;
    const QByteArray digest = QCryptographicHash::hash(loginuserid.toUtf8(), QCryptographicHash::Md5);
    service_.setUserId(QString::fromLatin1(digest.toHex()));
}

void SessionAnalytics::sendLocationAnalytics(LatLon position, double accuracyMetres)
{
    if (isReady())
        service_.setLocation(position.lat, position.lon, accuracyMetres);
}

} // namespace pelorin
