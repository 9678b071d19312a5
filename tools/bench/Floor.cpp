// The floor of the benchmark: an almost empty Qt Quick window, linked with the Qt libraries that the app
// needs at launch, so that the app's extra cost is its own. It draws with the software renderer, as the
// app does, says "frame" at its first frame and how much memory it holds once that has settled.

#include "Bench.h"
#include "Child.h"

#include <QDBusConnection>
#include <QGeoCoordinate>
#include <QGuiApplication>
#include <QNetworkRequest>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QTimer>

namespace {

constexpr char scene[] = R"(import QtQuick
import QtQuick.Window
Window {
    width: 360; height: 740; visible: true
    Rectangle {
        anchors.fill: parent; color: "#00186B"
        Text { anchors.centerIn: parent; text: "Ready to sail"; color: "white"; font.pixelSize: 24 }
    }
}
)";

/// Touches each library once, so that the linker keeps them all, as the app's own code does.
bool linksAll()
{
    return QNetworkRequest().url().isEmpty() && !QGeoCoordinate().isValid() && !QSqlDatabase().isValid()
           && !QDBusConnection(QString()).isConnected();
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace pelorin::bench;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    if (!linksAll())
        return EXIT_FAILURE;
    QQmlApplicationEngine engine;
    engine.loadData(scene);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    const FrameCounter frames(*window);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            QTimer::singleShot(settledAfterFrame, [] {
                say(QStringLiteral("%1 %2").arg(said::resident).arg(residentKilobytes()));
                QCoreApplication::quit();
            });
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
