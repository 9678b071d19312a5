#pragma once

#include "platform/BuildSettings.h"
#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Surface.h"
#include "platform/linux/DataFolderLock.h"
#include "platform/linux/Desktop.h"
#include "platform/linux/Keyring.h"
#include "platform/linux/LinuxAnalytics.h"
#include "platform/linux/LinuxDeviceInfo.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/UPowerBattery.h"
#include "platform/linux/WindowLifecycle.h"
#include "platform/linux/web/EngineWebView.h"
#include "platform/linux/web/OAuthIdentity.h"

namespace pelorin {

/// What the command line says about the device.
struct LinuxOptions {
    BuildSettings settings;
    QString dataDir;
    LocationSource location;
    /// The address that the app was launched for, if any.
    QString link;
};

/// The real device: one of each service, and the window, which it leaves hidden.
struct LinuxDevice {
    /// Throws std::runtime_error, with one line for the user, when the options do not allow a launch.
    explicit LinuxDevice(LinuxOptions given);

    /// Tells Qt how to draw; call it before the application object is made.
    static void prepareDrawing();

    Platform platform();

    const LinuxOptions options;
    DataFolderLock lock{options.dataDir};
    SystemClock clock;
    FrameClock frames{clock};
    HttpClient http{clock};
    Storage storage{options.dataDir};
    Keyring credentials{options.dataDir};
    Surface surface{LinuxDeviceInfo::phoneWindow};
    LinuxDeviceInfo info;
    WindowLifecycle lifecycle{surface};
    UPowerBattery battery;
    DesktopClipboard clipboard;
    NoLiveAnalytics liveAnalytics;
    NoSessionAnalytics sessionAnalytics;
    CommandLineLink links{options.link};
    DesktopBrowser browser;
    EngineWebView webView{clock, surface};
    OAuthIdentity google{{options.settings, clock, browser, credentials}};
    LinuxServices services{clock, lifecycle, options.location, options.dataDir};
};

} // namespace pelorin
