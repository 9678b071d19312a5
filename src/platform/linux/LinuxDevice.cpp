#include "platform/linux/LinuxDevice.h"

#include <QQuickWindow>

namespace pelorin {
namespace {

/// Qt would say at every launch that X has no GL integration, which is what the app asked for.
void dropNoGlRemark()
{
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(u"QXcbIntegration: Cannot create platform OpenGL context"))
                print(type, context, message);
        });
}

} // namespace

void LinuxDevice::prepareDrawing()
{
    EngineWebView::prepare();
    // The artwork needs no shaders, and is mostly still: this way it runs on any machine, unless the user
    // asks for another renderer.
    const QString asked = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (asked.isEmpty())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Nothing is then drawn with OpenGL, so X gets no GL integration either: the context that the web
    // engine asks Qt to share would otherwise load the GL driver at every launch, for a page that is
    // seldom shown, and which draws without it.
    const bool isSoftware = asked.isEmpty() || asked == u"software" || asked == u"softwarecontext";
    if (isSoftware && qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        dropNoGlRemark();
    }
}

LinuxDevice::LinuxDevice(LinuxOptions given)
    : options(std::move(given))
    , info(surface.window())
{
    surface.deferUntilFirstFrame();
    credentials.hold();
    QObject::connect(&surface, &Surface::artworkCompleted, &surface, [this] { credentials.release(); });
    // The network's backend registers GLib's types on a thread of its own, the keyring's on this one:
    // the keyring waits for the backend, which the start-up loads before anything reads a secret.
    credentials.hold();
    services.network.loaded = [this] { credentials.release(); };
}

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
