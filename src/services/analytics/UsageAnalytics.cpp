/*
 * Opens and closes analytics sessions as the app is activated and deactivated. Activation
 * schedules the start of a session, whose sessionStarted signal leads to openSession(), which
 * sends the position and then the settings. Other code fills the public lists and counters
 * meanwhile, and deactivation sums them up, clears them and ends the session. While reporting()
 * says that sending is under way, both handlers return early, so the session and its counters
 * carry on.
 */
#include "services/analytics/UsageAnalytics.h"

#include "core/CarriedOptions.h"
#include "core/KnownPositions.h"
#include "core/WebHost.h"
#include "format/Numbers.h"
#include "qx/globals/Globals.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/Buckets.h"

namespace pelorin {
namespace {

struct SettingsEvent {
    QString name;
    QStringList parameters;
};

// Events are sent in this order. A parameter's name, or the one fieldOf() gives for it, must match
// a key from settings(); otherwise it is silently left out.
const SettingsEvent settingsEvents[]{
    {"settings_map",
     {"isshowshipnames", "isautorefresh", "isAnonymized", "ismapscale", "iszoombuttons", "isdownclip",
      "mapprovider", "multiButtonFunction"}},
    {"settings_position", {"curlat", "curlon", "maplat", "maplon", "isshowareanearme"}},
    {"settings_vessel_filters",
     {"Unspecified", "NavigationAids", "Fishing", "TugPilot", "HighSpeed", "Passenger", "Cargo", "Tankers",
      "Yachts"}},
    {"settings_vessels",
     {"vesselStyle", "iswake", "isiconsizeproportional", "isestimated", "isunderway", "ismoored"}},
    {"settings_cruise",
     {"cruiseExtra", "veskawake", "iscruisevesseldistance", "iscruisevesseldirection", "iscruisevesselspeed",
      "ispredicted"}},
    {"settings_vesk", {"veskPositionInterval", "veskStaticInterval", "veskNotificationInterval"}},
    {"settings_ports",
     {"isshowports", "isshowmarinas", "isshowanchorages", "isshowlights", "isshowstations"}},
    {"settings_notifications", {}},
    {"settings_performance",
     {"maxshow", "mapScale", "objectsScale", "buttonsScale", "distantDisplay", "issmoothanimations"}},
    {"settings_units", {"timerep", "latlonrep", "unitDistance", "unitSpeed", "unitWind", "unitTemperature"}},
    {"settings_app", {"launchcounter", "launchcounter_Distribution"}},
    {"settings_device",
     {"istablet", "iswindowfull", "deviceInches", "height", "width", "addstatusbar", "dpi"}},
};

/// Most parameters bear the name of their field.
QString fieldOf(const QString &parameter)
{
    // The left side is the name the service sees, the right side the key in settings(). The ship
    // numbers skip 5, so they cannot be worked out by counting.
    static const QMap<QString, QString> renamed{
        {"multiButtonFunction", "multiButtonSelected"},
        {"isshowlights", "isshowlightsgroup"},
        {"isshowstations", "isshowstationsgroup"},
        {"Unspecified", "ship0"},
        {"NavigationAids", "ship1"},
        {"Fishing", "ship2"},
        {"TugPilot", "ship3"},
        {"HighSpeed", "ship4"},
        {"Passenger", "ship6"},
        {"Cargo", "ship7"},
        {"Tankers", "ship8"},
        {"Yachts", "ship9"},
    };
    return renamed.value(parameter, parameter);
}

// The prefix "cur" gives the keys curlat and curlon. An unknown position gives an empty map, so
// both are left out of the event instead of being sent as zero.
QVariantMap coordinates(const QString &prefix, std::optional<LatLon> position)
{
    if (!position)
        return {};
    return {{prefix + "lat", roundToDecimal(position->lat, 4)},
            {prefix + "lon", roundToDecimal(position->lon, 4)}};
}

} // namespace

UsageAnalytics::UsageAnalytics(const Needs &needs)
    : use_(needs)
{
    connect(&use_.analytics.session, &SessionAnalytics::sessionStarted, this, &UsageAnalytics::openSession);
}

void UsageAnalytics::onActivate()
{
    Analytics &analytics = use_.analytics;
    if (reporting().isvesksending || !analytics.session.isBetweenSessions())
        return;
    // The delays keep the order: session first, then login data, then services.
    use_.clock.after(500ms, this, [&analytics] { analytics.session.analyticsStartSession(); });
    // Only decides whether to schedule. sendLoginDataAnalytics() asks again when its time comes,
    // so a user who signs out in between is not reported.
    if (analytics.loginData()) {
        use_.clock.after(650ms, this, [&analytics] { analytics.sendLoginDataAnalytics(); });
        use_.clock.after(700ms, this, [&analytics] { analytics.sendServicesAnalytics(); });
    }
}

void UsageAnalytics::onDeactivate()
{
    if (reporting().isvesksending)
        return;
    // Must precede the end of the session, so that the summary still belongs to it.
    sendAppUsageAnalytics();
    use_.analytics.session.analyticsEndSession();
}

void UsageAnalytics::sendAppUsageAnalytics()
{
    // One tile of either kind is enough for a summary. Without any, the collected distances, frame
    // rates and server errors are discarded unsent.
    if (use_.global.countTiles != 0 || use_.global.shipTiles != 0)
        sendUsageSummary();
    // All the counters are reset together, so that the next summary covers only the time after
    // this one.
    use_.global.countTiles = 0;
    use_.global.shipTiles = 0;
    shipsViewedListForAnalytics.clear();
    distancesListForAnalytics.clear();
    FPSlistForAnalytics.clear();
    use_.host.serverErrosCountForAnalytics = 0;
}

void UsageAnalytics::sendOptionsAnalytics()
{
    // Taken once, so that all the events describe the same moment and each source is asked only
    // once.
    const QVariantMap fields = settings();
    for (const SettingsEvent &event : settingsEvents) {
        QVariantMap parameters;
        for (const QString &parameter : event.parameters) {
            if (const QVariant value = fields.value(fieldOf(parameter)); value.isValid())
                parameters.insert(parameter, value);
        }
        // Sent even with no parameters, as settings_notifications always is.
        use_.analytics.session.analyticsEvent(event.name, parameters);
    }
}

// Runs for every started session, whether onActivate() or other code started it.
void UsageAnalytics::openSession()
{
    if (use_.positions.lastgpspos)
        use_.analytics.session.sendLocationAnalytics(*use_.positions.lastgpspos, reporting().gpsaccuracy);
    sendOptionsAnalytics();
}

void UsageAnalytics::sendUsageSummary()
{
    QVariantMap values, distribution;
    // Enters each figure in both maps, as a number and as a range. The range is taken from the
    // rounded number so that the two agree: 4.6 is sent as 5 and falls into "5-10", not "1-5".
    const auto add = [&](const QString &name, double value, const QList<double> &edges) {
        values.insert(name, roundHalfUp(value));
        distribution.insert(name + "_Distribution", bucketValues(roundHalfUp(value), edges));
    };
    // The leading 0 gives unused counters the range "0" of their own. The frame rates below start
    // at 5 instead, so 3 reads "less than 5".
    const QList<double> wideEdges{0, 1, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    add("countTiles", use_.global.countTiles, wideEdges);
    add("countShipTiles", use_.global.shipTiles, wideEdges);
    add("distinctVesselsViewed", static_cast<double>(shipsViewedListForAnalytics.size()), wideEdges);
    add("averageMapDistanceFromUser", getAverage(distancesListForAnalytics), wideEdges);
    add("medianMapDistanceFromUser", getMedian(distancesListForAnalytics), wideEdges);
    add("averageFPS", getAverage(FPSlistForAnalytics), {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60});
    add("serverErrors", use_.host.serverErrosCountForAnalytics, {0, 1, 2, 5, 10, 15, 20, 30, 40, 50, 100});
    use_.analytics.session.analyticsEvent("appUsage", values);
    use_.analytics.session.analyticsEvent("appUsageDistribution", distribution);
}

QVariantMap UsageAnalytics::settings() const
{
    const int launches = use_.carried.launchcounter;
    // Seven launches, for example, give the range "5-10". The false for isshowareanearme is a
    // default that a source may replace.
    QVariantMap fields{
        {"launchcounter", launches},
        {"launchcounter_Distribution", bucketValues(launches, {2, 5, 10, 15, 20, 50, 100, 200, 500})},
        {"isshowareanearme", false},
    };
    fields.insert(coordinates("cur", use_.positions.lastgpspos));
    fields.insert(coordinates("map", use_.positions.curloc));
    // Sources come last because insert() overwrites equal keys: a source wins over the values
    // above, and a later source over an earlier one.
    for (const SettingsSource &source : sources_)
        fields.insert(source());
    return fields;
}

} // namespace pelorin
