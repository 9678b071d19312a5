/*
 * Turns what features report into named events with parameters and hands them to two services.
 * Every sender goes through session, and some also send a matching event through live, which
 * starts itself when it is first used. Neither side needs a check here, since each drops the event
 * while its service cannot be used. Senders with a single action share sendAction(), which looks
 * up the matching live event in a small table. Links take a path of their own: live receives them,
 * and scheduleLinkEvents() records them after a delay.
 */
#include "services/analytics/Analytics.h"

#include "core/CarriedOptions.h"
#include "services/ScreenLog.h"
#include "services/analytics/Buckets.h"

namespace pelorin {

Analytics::Analytics(const Needs &needs)
    : live(needs.liveService, needs.links, needs.log)
    , session(needs.sessionService, needs.applicationKey)
    , clock_(needs.clock)
    , carried_(needs.carried)
    , log_(needs.log)
{
    // Links arrive only after live has started, which happens at its first use, so connecting here
    // catches the first one too.
    connect(&live, &LiveAnalytics::linkReceived, this, &Analytics::scheduleLinkEvents);
}

void Analytics::sendLoginAnalytics(const QString &action)
{
    sendAction("login", action);
}

void Analytics::sendLoginProviderAnalytics(const QString &provider)
{
    sendAction("login_provider", provider);
}

void Analytics::sendRegisterProviderAnalytics(const QString &provider)
{
    sendAction("register_provider", provider);
}

void Analytics::sendRegisterAnalytics(const QString &action)
{
    sendAction("register", action);
}

// loginData is called at each sending, so the event holds the values of that moment. Code that
// replaces the function must supply a callable one, because calling an empty std::function throws.
void Analytics::sendLoginDataAnalytics()
{
    const std::optional<LoginData> data = loginData();
    if (!data)
        return;
    // The event's keys are fixed names and differ in part from the fields: loginautoalerts travels
    // as loginAutoAddNotifications. Renaming a field must leave its key alone, or the service
    // would count it as a new parameter.
    session.analyticsEvent("loginData", {{"plan", data->plan},
                                         {"isARlogin", data->isARlogin},
                                         {"loginAutoAddNotifications", data->loginautoalerts},
                                         {"rememberCredentialsAtLogout", data->isLogoutRemember}});
    // The id goes separately from the event's parameters, so that session can digest it first.
    session.analyticsSetUserID(data->loginuserid);
}

void Analytics::sendServicesAnalytics()
{
    const std::optional<Entitlements> held = entitlements();
    if (!held)
        return;
    // Here too one key differs from its field: service_enthusiast is sent as service_starter.
    session.analyticsEvent("services", {{"service_nautical", held->service_nautical},
                                        {"service_voyage_forecasts", held->service_voyage_forecasts},
                                        {"service_weather_extended", held->service_weather_extended},
                                        {"service_density", held->service_density},
                                        {"service_starter", held->service_enthusiast}});
}

void Analytics::sendVeskAnalytics(const QString &action, int successful, const QString &error)
{
    // The event holds either the count or the error, not both. Action "success" with 3 gives
    // action and successful=3, while action "error" with the text "timeout" gives action and
    // error=timeout, and the count passed along is ignored.
    QVariantMap parameters{{"action", action}};
    if (error.isEmpty())
        parameters.insert("successful", successful);
    else
        parameters.insert("error", error);
    session.analyticsEvent("vesk_send_position", parameters);
}

void Analytics::sendVeskStaticAnalytics(const QString &action, const QString &error)
{
    // There is no count in this event, so without an error the action stands alone.
    QVariantMap parameters{{"action", action}};
    if (!error.isEmpty())
        parameters.insert("error", error);
    session.analyticsEvent("vesk_send_staticn", parameters);
}

void Analytics::sendVeskLandWaterAnalytics(const QString &status)
{
    session.analyticsEvent("vesk_check_land_water", {{"status", status}});
}

void Analytics::sendNoInternetAnalytics()
{
    session.analyticsEvent("noInternet");
}

void Analytics::sendNoQXServersAnalytics()
{
    session.analyticsEvent("noQXServers");
}

void Analytics::sendCheckversionAnalytics(const QString &tilesprovider, int locationInterval, bool istrylogin)
{
    session.analyticsEvent("checkversion", {{"tilesprovider", tilesprovider},
                                            {"locationInterval", locationInterval},
                                            {"istrylogin", istrylogin}});
}

void Analytics::sendMessageAnalytics(const QString &pos)
{
    session.analyticsEvent("message", {{"pos", pos}});
}

// The session service gets every button under the one event "menu", with the button as parameter.
// The live service gets an event per button, and only for the buttons named here.
void Analytics::sendMenuAnalytics(const QString &button)
{
    // These buttons serve as the names of their own live events. A button that needs another name
    // belongs in the table below instead; one entered in both places would be sent to the live
    // service twice.
    static const QStringList ownLiveEvents{
        "track",           "forecast",         "fleet",       "density_free", "density_advanced",
        "weather_free",    "weather_advanced", "my_location", "refresh",      "go_to_area",
        "position_history"};
    session.analyticsEvent("menu", {{"button", button}});
    // For example, "playtrack" goes out live as "play_track". It is not in ownLiveEvents, so the
    // last step adds nothing for it.
    sendLiveEventFor(button, {{"playtrack", "play_track"}, {"playtrack_advanced", "play_track_advanced"}});
    if (ownLiveEvents.contains(button))
        live.analyticsEventFirebase(button);
}

void Analytics::sendRightListAnalytics(const QString &listContent, int elementsCount, const QString &term)
{
    session.analyticsEvent("rightList",
                           {{"listContent", listContent}, {"elementsCount", elementsCount}, {"term", term}});
    // Only the list "advanced_search" has a live event; other lists are recorded by session alone.
    sendLiveEventFor(listContent, {{"advanced_search", "advancedSearch"}});
}

void Analytics::sendSearchAnalytics()
{
    session.analyticsEvent("search");
    live.analyticsEventFirebase("search");
}

void Analytics::sendAdvancedSearchAnalytics(const QString &parameter)
{
    session.analyticsEvent("advancedSearch", {{"parameter", parameter}});
}

void Analytics::sendRateAnalytics(const QString &action)
{
    sendAction("Rate", action);
}

void Analytics::sendStatisticsAnalytics()
{
    session.analyticsEvent("statistics");
}

void Analytics::sendResizeAnalytics(const Display &display)
{
    // The comparison is strict, so a square surface counts as landscape: 800 by 800 gives
    // "landscape", 799 by 800 "portrait".
    const bool isPortrait = display.surface.width() < display.surface.height();
    session.analyticsEvent("resizeScreen",
                           {{"orientation", isPortrait ? QString("portrait") : QString("landscape")},
                            {"stageDisplayState", display.stageDisplayState},
                            {"addstatusbar", display.addstatusbar},
                            {"stageOrientation", display.stageOrientation},
                            {"reloadMapCount", display.reloadMapCount}});
}

void Analytics::sendShareAnalytics()
{
    session.analyticsEvent("share");
    live.analyticsEventFirebase("share");
}

void Analytics::sendUploadAnalytics(const QString &action)
{
    // The pairs give the live event for an action. An action outside them, such as "cancel", still
    // reaches session but sends nothing live.
    sendAction("upload", action,
               {{"open", "upload_open"},
                {"error", "upload_error"},
                {"success", "upload_success"},
                {"share", "upload_share"}});
}

void Analytics::sendAlertsAnalytics(int alertscount, double nearesttime, double nearestdistance)
{
    session.analyticsEvent(
        "alerts",
        {{"alertscount", alertscount}, {"nearesttime", nearesttime}, {"nearestdistance", nearestdistance}});
}

void Analytics::sendARAnalytics(const QString &action)
{
    sendAction("AugmentedReality", action,
               {{"open", "Augmented_Reality_open"},
                {"VR", "Augmented_Reality_VR"},
                {"takePicture", "Augmented_Reality_take_picture"}});
}

void Analytics::sendRPanalytics(const QString &action)
{
    sendAction("RoutePlanner", action, {{"open", "Route_Planner_open"}});
}

void Analytics::sendFleetAnalytics(const QString &action)
{
    sendAction("Fleet", action);
}

void Analytics::sendMapAnalytics(const QString &action)
{
    sendAction("map", action);
}

void Analytics::sendNotificationsAnalytics(const QString &action)
{
    sendAction("Notifications", action, {{"overview", "notifications_overview"}});
}

void Analytics::sendAdvancedWeatherAnalytics(const QString &maptype)
{
    session.analyticsEvent("weather_map", {{"maptype", maptype}});
}

void Analytics::sendAdvancedWeatherBitmapsAnalytics(const QString &maptype)
{
    session.analyticsEvent("weather_map_bitmaps", {{"maptype", maptype}});
}

void Analytics::sendAdvancedWeatherDurationAnalytics(const QString &maptype, Millis elapsed)
{
    // The map type becomes part of the event's name here, unlike in the two senders above, so each
    // type is counted as an event of its own. The time is sent as a range: 12 seconds becomes
    // "10-30 seconds".
    session.analyticsEvent("weather_map_duration_" + maptype, {{"duration", bucketDuration(elapsed)}});
}

void Analytics::sendIntentAnalytics(const QString &action)
{
    sendAction("Intent", action);
    // The live event goes out for every action and does not carry it; only session learns which
    // action it was.
    live.analyticsEventFirebase("intent_deep_linking");
}

void Analytics::sendIntentLinkAnalytics(const QString &link)
{
    sendAction("IntentUrl", link);
    // The Intent variant passes the link as the parameter "Source", where analyticsEventFirebase()
    // would name it "value".
    live.analyticsEventFirebaseIntent("intent_url", link);
}

void Analytics::sendIntentLinkAnalyticsFirstOpen(const QString &link)
{
    sendAction("IntentUrl first open", link);
    live.analyticsEventFirebaseIntent("intent_url_first_open", link);
}

// Sends the event to session with its one parameter "action", then the live event paired with the
// action. With the default empty table nothing goes live.
void Analytics::sendAction(const QString &event, const QString &action, const LiveEvents &liveEvents)
{
    session.analyticsEvent(event, {{"action", action}});
    sendLiveEventFor(action, liveEvents);
}

void Analytics::sendLiveEventFor(const QString &value, const LiveEvents &liveEvents)
{
    // The lookup is exact and case-sensitive, so "Open" does not match "open". A value without a
    // pair is normal and is passed over silently.
    if (liveEvents.contains(value))
        live.analyticsEventFirebase(liveEvents[value]);
}

// Runs for each link that live reports. The first-open event is sent in addition to the ordinary
// one, not in its place.
void Analytics::scheduleLinkEvents(const QString &link)
{
    constexpr Millis delay = 500ms;
    // The lambda holds its own copy of the link, because the reference passed in need not outlive
    // this call, while the event is sent only after the delay.
    clock_.after(delay, this, [this, link] { sendIntentLinkAnalytics(link); });
    // Written at once, so this line tells that the event was scheduled, not that it was sent.
    log_.messageLogFirebase("sendIntentLinkAnalytics " + link);
    // The counter is read when the link arrives. A count of 0 or 1 passes as a first launch and
    // yields both events; from 2 on only the ordinary one is sent.
    if (carried_.launchcounter > 1)
        return;
    clock_.after(delay, this, [this, link] { sendIntentLinkAnalyticsFirstOpen(link); });
    log_.messageLogFirebase("sendIntentLinkAnalyticsFirstOpen " + link);
}

} // namespace pelorin
