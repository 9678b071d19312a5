/*
 * Builds the services around one virtual clock and moves that clock on. Real time matters only
 * while an HTTP request is in flight: wait() first lets answers arrive, then runs the next due
 * action, and repeats this up to its end time. Settling is the same loop with no time added.
 */
#include "drive/device/ScriptedDevice.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

namespace pelorin::drive {

// Qt reads these when the application object is made, so this must run before that. With scaling
// off, a surface pixel is a window pixel.
void prepareHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
}

// Relies on the order of the members: scratch exists before storage, which may use its path, and
// surface before info, which refers to it.
ScriptedDevice::ScriptedDevice(const DeviceOptions &options)
    : settings(options.settings)
    , clock(options.now, options.seed)
    , storage(options.dataDir.isEmpty() ? scratch.path() : options.dataDir, Storage::Durability::Kill)
    , credentials(options.secretsFile)
    , surface(options.size)
    , info(options, surface)
    , documents(options.documentsDir)
    , patience_(options.patience)
{
    // Installed before the window is shown, so the first update request is caught too.
    surface.window().installEventFilter(this);
    surface.window().show();
    surface.window().requestActivate();
    QCoreApplication::processEvents();
}

Platform ScriptedDevice::platform()
{
    return {
        .settings = settings,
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
        .permissions = permissions,
        .location = location,
        .notifications = notifications,
        .modes = modes,
        .alarms = alarms,
        .wakeLock = wakeLock,
        .network = network,
        .documents = documents,
    };
}

void ScriptedDevice::wait(Millis time)
{
    // Answers come before each step, so a request sent by one action is dealt with before time
    // moves on. An action due exactly at the end still runs, as does one that it schedules for the
    // same moment. After an exit the loop stops, perhaps short of the end.
    const Millis end = clock.sinceLaunch() + time;
    do
        awaitAnswers();
    while (!lifecycle.hasExited() && clock.step(end));
}

void ScriptedDevice::resize(QSize size)
{
    const QSize before = surface.size();
    surface.window().resize(size);
    QCoreApplication::processEvents();
    // Only a change between upright and not counts: 400x800 to 800x400 is reported, 400x800 to
    // 400x900 is not. A square counts as not upright.
    if ((before.width() < before.height()) != (size.width() < size.height()))
        emit surface.orientationChanged();
}

void ScriptedDevice::awaitAnswers()
{
    // A request that outlasts the patience is left to the virtual clock, which times it out.
    const auto isAwaited = [this] {
        // Compares only the newest request, so one that was given up, and those before it, hold up
        // no later wait.
        return !http.inFlight().isEmpty() && http.inFlight().last() > lastGivenUp_;
    };
    if (!isAwaited())
        return;

    // Runs in real time, and its timeout also wakes the blocking loop below, which could otherwise
    // wait for ever.
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(patience_);
    while (isAwaited() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (isAwaited())
        lastGivenUp_ = http.inFlight().last();
    // Handling events by hand does not carry out deleteLater() calls made at this level, so they
    // are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ScriptedDevice::eventFilter(QObject *, QEvent *event)
{
    // Nobody watches, so only a grab is worth a frame.
    return event->type() == QEvent::UpdateRequest;
}

} // namespace pelorin::drive
