#pragma once

#include "drive/device/DeviceOptions.h"
#include "drive/device/ScriptedAnalytics.h"
#include "drive/device/ScriptedCredentials.h"
#include "drive/device/ScriptedServices.h"
#include "drive/device/ScriptedSignIn.h"
#include "drive/device/ScriptedSystem.h"
#include "drive/device/VirtualClock.h"
#include "platform/Alarms.h"
#include "platform/Documents.h"
#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Surface.h"

#include <QTemporaryDir>

namespace pelorin::drive {

/// A whole device without a display: the real surface and HTTP client on a virtual clock, and a
/// scripted form of every other service. It needs no app, so tests of one component use it too.
class ScriptedDevice : private QObject
{
public:
    explicit ScriptedDevice(const DeviceOptions &options = {});

    Platform platform();

    /// Moves the clock on. What falls due runs at its own moment, and its requests are answered then.
    void wait(Millis time);
    /// Runs all that is due now.
    void settle() { wait(0ms); }
    void setPatience(Millis patience) { patience_ = patience; }
    void resize(QSize size);

    BuildSettings settings;
    VirtualClock clock;
    FrameClock frames{clock};
    HttpClient http{clock};
    QTemporaryDir scratch;
    Storage storage;
    ScriptedCredentials credentials;
    Surface surface;
    ScriptedDeviceInfo info;
    ScriptedLifecycle lifecycle{clock};
    ScriptedBattery battery{clock};
    ScriptedClipboard clipboard;
    ScriptedLiveAnalytics liveAnalytics;
    ScriptedSessionAnalytics sessionAnalytics;
    ScriptedLinks links;
    ScriptedBrowser browser;
    ScriptedWebView webView{clock};
    ScriptedGoogleIdentity google{clock, settings};
    ScriptedPermissions permissions{clock};
    ScriptedLocation location{permissions};
    ScriptedNotifications notifications{clock, lifecycle};
    ScriptedModes modes;
    /// An alarm does not bring the app to the front: only the script does.
    Alarms alarms{clock, modes};
    ScriptedWakeLock wakeLock;
    ScriptedNetwork network;
    Documents documents;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void awaitAnswers();

    Millis patience_;
    quint64 lastGivenUp_ = 0;
};

} // namespace pelorin::drive
