#include "platform/linux/LinuxDevice.h"

#include <QQuickWindow>

namespace pelorin {

LinuxDevice::LinuxDevice(LinuxOptions given)
    : options(std::move(given))
    , info(surface.window())
{}

Platform LinuxDevice::platform()
{
    return {
        .settings = options.settings,
        .clock = clock,
        .frames = frames,
        .http = http,
        .storage = storage,
        .credentials = credentials,
        .surface = surface,
        .info = info,
        .lifecycle = lifecycle,
        .battery = battery,
        .clipboard = clipboard,
        .liveAnalytics = liveAnalytics,
        .sessionAnalytics = sessionAnalytics,
        .links = links,
        .browser = browser,
        .webView = webView,
        .google = google,
        .permissions = services.permissions,
        .location = *services.location,
        .notifications = services.notifications,
        .modes = services.modes,
        .alarms = services.alarms,
        .wakeLock = services.wakeLock,
        .network = services.network,
        .documents = services.documents,
    };
}

} // namespace pelorin
