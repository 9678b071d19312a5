#pragma once

namespace pelorin {

class Alarms;
class Battery;
class Browser;
class Clipboard;
class Clock;
class CredentialStore;
class DeviceInfo;
class DeviceModes;
class Documents;
class DynamicLinks;
class FrameClock;
class GoogleIdentity;
class HttpClient;
class Lifecycle;
class LiveAnalyticsService;
class LocalNotifications;
class LocationService;
class NetworkMonitor;
class Permissions;
class SessionAnalyticsService;
class Storage;
class Surface;
class WakeLock;
class WebView;
struct BuildSettings;

/// Everything that a device offers the app. Whoever fills it keeps the services alive for longer than
/// the app. Only app/ sees the whole; each component is handed the services that it needs.
struct Platform {
    const BuildSettings &settings;
    Clock &clock;
    FrameClock &frames;
    HttpClient &http;
    Storage &storage;
    CredentialStore &credentials;
    Surface &surface;
    DeviceInfo &info;
    Lifecycle &lifecycle;
    Battery &battery;
    Clipboard &clipboard;
    LiveAnalyticsService &liveAnalytics;
    SessionAnalyticsService &sessionAnalytics;
    DynamicLinks &links;
    Browser &browser;
    WebView &webView;
    GoogleIdentity &google;
    Permissions &permissions;
    LocationService &location;
    LocalNotifications &notifications;
    DeviceModes &modes;
    Alarms &alarms;
    WakeLock &wakeLock;
    NetworkMonitor &network;
    Documents &documents;
};

} // namespace pelorin
