// A launch of the app that the benchmark measures. It is linked as the app is, and says what happened.

#include "Bench.h"
#include "Child.h"

#include "app/AppMain.h"
#include "platform/QtMessages.h"
#include "platform/linux/LinuxDevice.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

#include <iostream>

namespace pelorin::bench {
namespace {

using namespace std::chrono_literals;

/// How long the app reports before the quiet is measured, and for how long it is measured: long enough
/// for a report or two to change the texts.
constexpr auto settling = 10s;
constexpr auto quiet = 130s;
constexpr auto pollPeriod = 2ms;

qint64 processorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void sayResident()
{
    say(QStringLiteral("%1 %2").arg(said::resident).arg(residentKilobytes()));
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
        sayResident();
        QCoreApplication::quit();
    });
}

/// A plain launch ends once the main screen is ready and the memory has been read after the first frame.
class LaunchEnd
{
public:
    explicit LaunchEnd(QQuickWindow &window)
    {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                QTimer::singleShot(settledAfterFrame, [this] {
                    sayResident();
                    isMeasured_ = true;
                    endIfDone();
                });
            },
            Qt::SingleShotConnection);
    }
    void ready()
    {
        isReady_ = true;
        endIfDone();
    }

private:
    void endIfDone() const
    {
        if (isReady_ && isMeasured_)
            QCoreApplication::quit();
    }

    bool isReady_ = false;
    bool isMeasured_ = false;
};

int runApp(const ChildTask &task)
{
    LinuxDevice device({
        .settings = readBuildSettings({.file = task.settingsFile}),
        .dataDir = task.dataDir,
        .location = *LocationSource::parse("replay:" + task.passageFile),
    });
    AppMain app(device.platform());
    const FrameCounter frames(device.surface.window());
    std::optional<LaunchEnd> end;
    if (!task.report)
        end.emplace(device.surface.window());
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
                return end->ready();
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
} // namespace pelorin::bench

int main(int argc, char *argv[])
{
    using namespace pelorin;
    dropRuntimeFolderWarning();
    QGuiApplication::setApplicationName("pelorin");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bench::ChildTask task = bench::ChildTask::parse(arguments);
    LinuxDevice::prepareDrawing();
    const QGuiApplication application(argc, argv);
    try {
        return bench::runApp(task);
    } catch (const std::runtime_error &error) {
        std::cerr << "pelorin-bench-app: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
