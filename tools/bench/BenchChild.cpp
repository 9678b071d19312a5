// The launches that the benchmark measures: an almost empty Qt Quick window, and the app itself.

#include "Bench.h"

#include "app/AppMain.h"
#include "platform/QtMessages.h"
#include "platform/linux/LinuxDevice.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <iostream>

namespace pelorin::bench {
namespace {

using namespace std::chrono_literals;

/// How long the app reports before the quiet is measured, and for how long it is measured: long enough
/// for a report or two to change the texts.
constexpr auto settling = 10s;
constexpr auto quiet = 130s;
constexpr auto pollPeriod = 2ms;

void say(const QString &words)
{
    std::cout << words.toStdString() << std::endl;
}

qint64 residentKilobytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

qint64 processorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// Says "frame" at the first frame, and counts them all.
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow &window)
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            if (frames_++ == 0)
                say(said::frame);
        });
    }
    int frames() const { return frames_; }

private:
    int frames_ = 0;
};

constexpr char floorScene[] = R"(import QtQuick
import QtQuick.Window
Window {
    width: %1; height: %2; visible: true; color: "#00186B"
    Text { anchors.centerIn: parent; text: "Ready to sail"; color: "white"; font.pixelSize: 24 }
}
)";

int runFloor()
{
    QQmlApplicationEngine engine;
    const QSize size = LinuxDeviceInfo::phoneWindow;
    engine.loadData(QString(floorScene).arg(size.width()).arg(size.height()).toUtf8());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    FrameCounter frames(*window);
    QTimer::singleShot(1s, [] {
        say(QStringLiteral("%1 %2").arg(said::resident).arg(residentKilobytes()));
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}

/// Measures the processor time and the frames of a quiet spell of reporting, then ends the app.
void measureQuiet(const FrameCounter &frames)
{
    say(said::quiet);
    const qint64 processor = processorMilliseconds();
    const int drawn = frames.frames();
    QTimer::singleShot(quiet, [&frames, processor, drawn] {
        say(QStringLiteral("%1 %2 %3 %4")
                .arg(said::idle)
                .arg(processorMilliseconds() - processor)
                .arg(std::chrono::milliseconds(quiet).count())
                .arg(frames.frames() - drawn));
        say(QStringLiteral("%1 %2").arg(said::resident).arg(residentKilobytes()));
        QCoreApplication::quit();
    });
}

int runApp(const ChildTask &task)
{
    LinuxDevice device({
        .settings = readBuildSettings({.file = task.settingsFile}),
        .dataDir = task.dataDir,
        .location = *LocationSource::parse("replay:" + task.passageFile),
    });
    AppMain app(device.platform());
    const FrameCounter frames(device.surface.window());
    app.myInit();
    device.surface.window().show();

    // Polled, not told: the app says nothing to a benchmark. The poll ends before the quiet is measured.
    QTimer poll;
    enum class Stage { Launching, SigningIn, Starting, Settling } stage = Stage::Launching;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage == Stage::Launching && app.core.activity.hasInit) {
            say(said::ready);
            if (!task.report) {
                poll.stop();
                return QCoreApplication::quit();
            }
            stage = Stage::SigningIn;
        } else if (stage == Stage::SigningIn && app.account.session.islogin()) {
            app.sailing.engine.startVeskSilent();
            stage = Stage::Starting;
        } else if (stage == Stage::Starting && app.sailing.state.isvesksending) {
            say(said::reporting);
            stage = Stage::Settling;
            poll.stop();
            QTimer::singleShot(settling, [&frames] { measureQuiet(frames); });
        }
    });
    poll.start(pollPeriod);
    return QGuiApplication::exec();
}

} // namespace

QStringList ChildTask::arguments() const
{
    QStringList words{childOption, kind, dataDir, settingsFile, passageFile};
    if (report)
        words.append("report");
    return words;
}

ChildTask ChildTask::parse(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(childOption);
    const auto word = [&](int index) { return arguments.value(at + 1 + index); };
    return {.kind = word(0),
            .dataDir = word(1),
            .settingsFile = word(2),
            .passageFile = word(3),
            .report = word(4) == "report"};
}

int runChild(int argc, char *argv[])
{
    dropRuntimeFolderWarning();
    QGuiApplication::setApplicationName("pelorin");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ChildTask task = ChildTask::parse(arguments);
    if (task.kind == "floor")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    else
        LinuxDevice::prepareDrawing();
    const QGuiApplication application(argc, argv);
    try {
        return task.kind == "floor" ? runFloor() : runApp(task);
    } catch (const std::runtime_error &error) {
        std::cerr << "pelorin-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace pelorin::bench
