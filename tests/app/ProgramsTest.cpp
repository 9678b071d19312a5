// Runs the app and the driver as processes of their own.

#include "Desktop.h"
#include "platform/Storage.h"
#include "service/Service.h"
#include "support/PrivateBus.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRectF>
#include <QStandardPaths>

#include <csignal>
#include <optional>
#include <sys/stat.h>

namespace pelorin {
namespace {

struct Programs : testing::Test {
    QJsonValue stored(const QString &key)
    {
        Storage storage(dataDir);
        storage.load();
        return storage.option(key);
    }

    /// Starts an X display of the test's own. Gives false when the machine has no Xvfb.
    bool openDisplay(QSize size) { return pelorin::openDisplay(display, size); }

    /// Whether a launch is held to free what it holds: one that loads the web engine or a GL driver is not.
    enum class Leaks { Checked, Unchecked };

    /// Starts the app on the display, with \a backend as the renderer that the user asks for.
    std::unique_ptr<ChildProcess> launchOnDisplay(const QStringList &more = {},
                                                  const QByteArray &backend = {},
                                                  Leaks leaks = Leaks::Checked)
    {
        qputenv("DISPLAY", ":" + display->output().trimmed().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_QUICK_BACKEND", backend);
        // Neither root nor a container can run the web engine's sandbox.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        const QByteArray sanitizers = qgetenv("ASAN_OPTIONS");
        const QByteArray leakOptions = qgetenv("LSAN_OPTIONS");
        if (leaks == Leaks::Unchecked) {
            // The web engine is built without the sanitizers, and frees little at exit.
            qputenv("ASAN_OPTIONS", sanitizers + ":new_delete_type_mismatch=0:detect_leaks=0");
        } else {
            // Mesa's driver, which its GLX library unloads at exit, holds a block from its statics that
            // then looks leaked. Only the slow unwinder sees past the driver to that library, a few
            // frames up, by which leaks.supp names it; it unwinds no deeper, since each frame costs
            // every allocation.
            qputenv("LSAN_OPTIONS", leakOptions + ":fast_unwind_on_malloc=0:malloc_context_size=16");
        }
        auto app = std::make_unique<ChildProcess>(PELORIN_APP, arguments + more);
        qputenv("ASAN_OPTIONS", sanitizers);
        qputenv("LSAN_OPTIONS", leakOptions);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QUICK_BACKEND");
        return app;
    }

    /// Waits until the app has taken its configuration and saved its store at the end of its start.
    bool hasStarted()
    {
        if (!eventually([&] { return service.count(standin::Route::Configuration) > 0; }))
            return false;
        const QString installid = service.last(standin::Route::Configuration).query["installid"];
        return eventually([&] { return stored("installid") == installid; });
    }

    PrivateBus session;
    std::optional<ChildProcess> display;
    standin::Service service;
    QString dataDir = session.home() + "/data";
    QStringList arguments{"--host", service.address(), "--data-dir", dataDir};
};

TEST_F(Programs, TheAppStartsOnceADataFolderAndEndsInOrderOnASignal)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        service.clearRequests();
        ChildProcess app(PELORIN_APP, arguments);
        ASSERT_TRUE(eventually([&] { return service.count(standin::Route::Configuration) > 0; }));
        const QString installid = service.last(standin::Route::Configuration).query["installid"];
        ASSERT_TRUE(eventually([&] { return stored("installid") == installid; }));

        ChildProcess second(PELORIN_APP, arguments);
        EXPECT_EQ(second.finish(), 1);
        EXPECT_TRUE(second.errors().contains("already running"));

        app.send(signal);
        EXPECT_EQ(app.finish(), 0) << app.errors().toStdString();
    }
    EXPECT_EQ(stored("buttonsScale").toDouble(), 1.25);
}

/// Whether a process has loaded a GL driver, beyond the dispatch libraries that Qt Quick links.
bool hasGlDriver(qint64 processId)
{
    QFile maps(QString("/proc/%1/maps").arg(processId));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    return loaded.contains("libGLX_") || loaded.contains("libEGL_") || loaded.contains("_dri.so");
}

TEST_F(Programs, TheSoftwareRendererLoadsNoGlDriverWhoeverChoseIt)
{
    if (!openDisplay({420, 800}))
        GTEST_SKIP() << "needs Xvfb";
    for (const auto &[backend, isGlLoaded] :
         {std::pair{QByteArray(), false}, {"software", false}, {"softwarecontext", false}, {"rhi", true}}) {
        service.clearRequests();
        // The GL driver is built without the sanitizers, like the web engine.
        const auto app = launchOnDisplay({}, backend, isGlLoaded ? Leaks::Unchecked : Leaks::Checked);
        ASSERT_TRUE(hasStarted()) << app->errors().toStdString();
        // A GL context shared for the web engine would come with the application object, long before
        // the start; a GPU renderer loads the driver for its first frame, which may follow the start.
        EXPECT_TRUE(eventually([&] { return hasGlDriver(app->processId()) == isGlLoaded; }))
            << backend.toStdString();
        app->send(SIGTERM);
        EXPECT_EQ(app->finish(), 0) << backend.toStdString() << ": " << app->errors().toStdString();
    }
}

TEST_F(Programs, ABadOptionGetsOneLineAndAFailure)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QString file = session.home() + "/file";
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    // A folder is made with mkdir, which makes nothing where a link stands.
    const QString dangling = session.home() + "/dangling";
    ASSERT_TRUE(QFile::link(session.home() + "/nowhere/store", dangling));
    const std::pair<QStringList, const char *> cases[] = {
        {{"--sails"}, "sails"},
        {{"--host", "ftp://a.example"}, "--host must be an http or https address"},
        {{"--host", "https://user:secret@a.example"}, "--host must not hold a user name or password"},
        {{"--host", "https://a.example:0"}, "--host needs a port from 1 to 65535"},
        {{"--settings", dataDir + "/none"}, "cannot read"},
        // Not one of these could ever hold the store.
        {{"--data-dir", file}, "is not a folder"},
        {{"--data-dir", "/dev/null"}, "is not a folder"},
        {{"--data-dir", file + "/inside"}, "lies within something that is not a folder"},
        {{"--data-dir", dataDir + '/' + QString(300, u'a')}, "is longer than the system allows"},
        {{"--data-dir", dangling}, "leads through a link to nothing"},
        {{"--data-dir", dangling + "/inside"}, "leads through a link to nothing"},
    };
    for (const QString &program : QStringList{PELORIN_APP, PELORIN_DRIVE}) {
        for (const auto &[bad, cause] : cases) {
            ChildProcess child(program, arguments + bad);
            EXPECT_EQ(child.finish(), 1) << bad.join(u' ').toStdString();
            EXPECT_EQ(child.errors().count(u'\n'), 1) << child.errors().toStdString();
            EXPECT_TRUE(child.errors().contains(QLatin1StringView(cause))) << child.errors().toStdString();
        }
    }
}

TEST_F(Programs, TheAppReplaysOnlyARegularFile)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QString pipe = session.home() + "/pipe";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &notAFile : {pipe, QString("/dev/zero"), session.home(), pipe + ".missing"}) {
        ChildProcess app(PELORIN_APP, arguments + QStringList{"--location", "replay:" + notAFile});
        EXPECT_EQ(app.finish(), 1) << qPrintable(notAFile);
        EXPECT_EQ(app.errors().count(u'\n'), 1) << app.errors().toStdString();
        EXPECT_TRUE(app.errors().contains(notAFile)) << app.errors().toStdString();
    }
}

TEST_F(Programs, TheDriverAnswersEachLineAndEndsAfterTheExitEvent)
{
    ChildProcess driver(PELORIN_DRIVE, arguments, "state\nwait soon\nevent exit\nstate\n");
    EXPECT_EQ(driver.finish(), 0);

    const QByteArrayList lines = driver.output().toUtf8().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(QJsonDocument::fromJson(lines[0])["started"], true);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1])["ok"], false);
    EXPECT_EQ(lines[2], R"({"ok":true})");
}

TEST_F(Programs, TheDriverEndsCleanlyDuringAFlash)
{
    // The flash plays on a row that the artwork repeats, which is deleted after the app's own objects.
    const QString flash = "open page clipVesselDisplayFishing\ntap leftClip.bsub_902\nwait 100\n";
    for (const QString &end : {QString(), QStringLiteral("event exit\n")}) {
        ChildProcess driver(PELORIN_DRIVE, arguments, (flash + end).toUtf8());
        EXPECT_EQ(driver.finish(), 0) << driver.errors().toStdString();
        EXPECT_EQ(driver.output().count(QStringLiteral(R"("ok":true)")), end.isEmpty() ? 3 : 4);
    }
}

/// Where the driver finds each view once its script has run, in surface pixels.
QList<QPoint> centres(const QStringList &driverArguments, const QString &script)
{
    ChildProcess driver(PELORIN_DRIVE, driverArguments, script.toUtf8());
    driver.finish();
    return viewCentres(driver.output());
}

TEST_F(Programs, TheWindowAnswersARealMouseAndKeyboardAndShowsTheCaptchaWithoutGl)
{
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty() || !openDisplay({420, 800}))
        GTEST_SKIP() << "needs Xvfb and xdotool";

    // A desktop window is 420 x 800 at 160 dpi, and without a window manager it lies in the screen's
    // corner; the driver lays out the same surface.
    const QList<QPoint> at = centres({"--host", service.address(), "--size", "420x800", "--dpi", "160"},
                                     "wait 2000\nview bStep3\ntap bStep3\nwait 1500\nview bEmail\n");
    ASSERT_EQ(at.size(), 2);

    // The internet counts as reachable, so that the wizard is the first thing that the window shows.
    service.backend.configuration["loginHasCaptcha"] = true;
    const auto app = launchOnDisplay({"--reference-host", service.address()}, "software", Leaks::Unchecked);

    // One xdotool a step: one that types and then presses a key sends the wrong keys.
    const auto hand = [&](const QStringList &step) {
        ChildProcess run(xdotool, step);
        EXPECT_EQ(run.finish(), 0) << run.errors().toStdString();
    };
    // A finger rests on the glass for a moment; a press and a release at one instant is no touch.
    const auto tap = [&](QPoint p) {
        hand({"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.3", "mousedown", "1",
              "sleep", "0.1", "mouseup", "1", "sleep", "2"});
    };
    // The wizard opens a second after the configuration has arrived.
    ASSERT_TRUE(eventually([&] { return service.count(standin::Route::Configuration) > 1; }));
    hand({"search", "--sync", "--name", "^Pelorin$", "sleep", "2"});
    tap(at[0]);
    tap(at[1]);
    hand({"type", "--delay", "20", "demo@quendrix.example"});
    hand({"key", "Return", "sleep", "1"});
    hand({"type", "--delay", "20", "sailing1"});
    EXPECT_FALSE(hasGlDriver(app->processId()));
    hand({"key", "Return"});

    // The captcha's page fills the window above its bar, and its button lies across the middle.
    ASSERT_TRUE(eventually([&] { return service.count(standin::Route::CaptchaPage) > 0; }))
        << app->errors().toStdString();
    ASSERT_TRUE(eventually([&] {
        tap({210, 360});
        return service.count(standin::Route::Login) > 0;
    })) << app->errors().toStdString();
    EXPECT_EQ(service.last(standin::Route::Login).form["password"], "sailing1");
    EXPECT_EQ(service.last(standin::Route::Login).form["g_recaptcha_response"], service.backend.captchaToken);
    app->send(SIGTERM);
    EXPECT_EQ(app->finish(), 0) << app->errors().toStdString();
    EXPECT_EQ(stored("loginusername"), "demo@quendrix.example");
}

} // namespace
} // namespace pelorin
