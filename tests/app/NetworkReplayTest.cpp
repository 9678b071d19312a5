// A few minutes of a whole yacht's network, replayed through the app in a window of its own, judged by
// the position reports that the service accepts.

#include "YachtNetwork.h"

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
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

namespace pelorin {
namespace {

using yacht::Receiver;
using yacht::Recording;
using yacht::Written;

/// A report gives its place to five decimals of a degree, about a metre; the boat makes three a second.
constexpr double placeSlack = 0.6e-5;
constexpr double knotsSlack = 0.5;
constexpr int courseSlack = 3;
/// Of the plotter's HDOP.
constexpr double metresPerDilution = 6;

/// The position that a report gives, of the plotter where it wrote one there; null where none wrote it.
const Written *writtenAt(const Recording &recording, const QJsonObject &report)
{
    const Written *found = nullptr;
    for (const Written &written : recording.positions) {
        const bool isHere = std::abs(written.latitude - report["lat"].toDouble()) <= placeSlack
                            && std::abs(written.longitude - report["lon"].toDouble()) <= placeSlack;
        if (isHere && (!found || written.receiver == Receiver::Plotter))
            found = &written;
    }
    return found;
}

/// What a report ought to hold, by the plotter.
struct Truth {
    /// The mean of the plotter's speeds over the stretch since the last report's fix.
    double knots = 0;
    /// Of the legs sailed over that stretch.
    QList<int> courses;
    /// Of the plotter's last two GGAs at the report's fix, the newest first.
    QList<double> altitudes;
    QList<int> accuracies;
};

/// Over the stretch from after the second \a after up to the fix of the second \a until.
Truth truthOver(const Recording &recording, int after, int until)
{
    Truth truth;
    int speeds = 0;
    for (const Written &written : recording.positions) {
        if (written.receiver != Receiver::Plotter || written.second > until)
            continue;
        if (written.second > after && !qIsNaN(written.knots)) {
            truth.knots += written.knots;
            ++speeds;
        }
        if (!qIsNaN(written.altitude)) {
            truth.altitudes.prepend(written.altitude);
            truth.accuracies.prepend(qRound(metresPerDilution * written.hdop));
        }
    }
    truth.knots /= speeds;
    truth.altitudes.resize(std::min<qsizetype>(truth.altitudes.size(), 2));
    truth.accuracies.resize(std::min<qsizetype>(truth.accuracies.size(), 2));
    for (qsizetype leg = 0; leg < recording.legs.size(); ++leg) {
        const bool endsAfter = leg + 1 == recording.legs.size() || recording.legs[leg + 1].start > after;
        if (recording.legs[leg].start < until && endsAfter)
            truth.courses.append(recording.legs[leg].course);
    }
    return truth;
}

/// Whether \a course is that of the one leg, or lies on the turn to starboard from the first leg to the last.
bool isCourseOf(int course, const QList<int> &courses)
{
    const auto clockwise = [](int from, int to) { return ((to - from) % 360 + 360) % 360; };
    const int past = clockwise(courses.first(), course);
    return past <= clockwise(courses.first(), courses.last()) + courseSlack || past >= 360 - courseSlack;
}

template <typename T>
std::string listed(const QList<T> &values)
{
    QStringList texts;
    for (const T &value : values)
        texts.append(QString::number(value));
    return texts.join(" or ").toStdString();
}

/// One line: what the report holds, and what the recording says, in brackets.
std::string described(const QJsonObject &report, const Written &fix, const Truth &truth)
{
    std::ostringstream line;
    line << std::setprecision(7) << "report at " << report["time"].toString().toStdString() << ", "
         << report["lat"].toDouble() << ' ' << report["lon"].toDouble() << ": the "
         << (fix.receiver == Receiver::Plotter ? "plotter's" : "second receiver's") << " fix of second "
         << fix.second << ", speed " << report["speed"].toDouble() / 10 << " kn (" << std::setprecision(3)
         << truth.knots << "), course " << report["course"].toInt() << " (" << listed(truth.courses)
         << "), elevation " << report["elevation"].toDouble() << " m (" << listed(truth.altitudes)
         << "), accuracy " << report["accuracy"].toInt() << " m (" << listed(truth.accuracies) << ')';
    return line.str();
}

void judge(const QJsonObject &report, const Written &fix, const Truth &truth)
{
    EXPECT_EQ(fix.receiver, Receiver::Plotter) << "a place of the second receiver";
    EXPECT_NEAR(report["speed"].toDouble() / 10, truth.knots, knotsSlack);
    EXPECT_TRUE(isCourseOf(report["course"].toInt(), truth.courses)) << report["course"].toInt();
    const double elevation = report["elevation"].toDouble();
    EXPECT_TRUE(std::ranges::any_of(truth.altitudes,
                                    [&](double altitude) { return std::abs(altitude - elevation) < 0.01; }))
        << "elevation " << elevation;
    EXPECT_TRUE(truth.accuracies.contains(report["accuracy"].toInt()))
        << "accuracy " << report["accuracy"].toInt();
}

/// A skipper who has been here before: signed in, with the vessel ALBA and a voyage to Piraeus.
void prepareFolder(const QString &folder)
{
    const standin::Account account = standin::demoAccount();
    Storage storage(folder);
    storage.load();
    storage.setOption("istrylogin", "true");
    storage.setOption("loginusername", account.email);
    storage.setOption("loginpassword", account.password);
    storage.setOption("myVesselSelected", 1);
    storage.setOption("myVesselsList", QJsonArray{QJsonObject{{"sname", "ALBA"}, {"mmsi", "237012345"}}});
    storage.setOption("myVoyage", QJsonObject{
                                      {"destination", "Piraeus"},
                                      {"eta", "2024/06/05 14:30:00"},
                                      {"etaUTC", "2024/06/05 14:30:00"},
                                      {"status", "Underway by Sail"},
                                      {"statuscode", "8"},
                                      {"draught", "1.8"},
                                  });
    ASSERT_TRUE(storage.commit());
}

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

struct NetworkReplay : testing::Test {
    /// Starts an X display of the test's own. Gives false when the machine has no Xvfb.
    bool openDisplay(QSize size) { return pelorin::openDisplay(display, size); }

    /// Where the driver, on the surface of the window, finds the controls that a skipper taps to start.
    QList<QPoint> startControls()
    {
        const QString folder = session.home() + "/layout";
        prepareFolder(folder);
        QString script = "wait 3000\n";
        for (const char *control : {"veskClip.bStart", "fasaDown.bStartCruising", "messageClip.bClose"})
            script += QString("wait 500\nview %1\ntap %1\n").arg(QLatin1StringView(control));
        // A desktop window is 420 x 800 at 160 dpi, and without a window manager it lies in the screen's
        // corner; the driver lays out the same surface.
        ChildProcess driver(PELORIN_DRIVE,
                            {"--host", service.address(), "--settings", settingsFile, "--data-dir", folder,
                             "--size", "420x800", "--dpi", "160"},
                            script.toUtf8());
        EXPECT_EQ(driver.finish(), 0) << driver.errors().toStdString();
        return viewCentres(driver.output());
    }

    /// Starts the app on the display as a user would, with the software renderer, which loads no GL driver.
    std::unique_ptr<ChildProcess> launchOnDisplay(const QString &passage)
    {
        qputenv("DISPLAY", ":" + display->output().trimmed().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_QUICK_BACKEND", "software");
        // Mesa's GLX library, which the window loads, unloads its driver at exit and leaves a block of the
        // driver's statics that looks leaked; leaks.supp names that library, which only the slow unwinder
        // sees.
        const QByteArray leakOptions = qgetenv("LSAN_OPTIONS");
        qputenv("LSAN_OPTIONS", leakOptions + ":fast_unwind_on_malloc=0:malloc_context_size=16");
        auto app = std::make_unique<ChildProcess>(PELORIN_APP,
                                                  QStringList{"--settings", settingsFile, "--data-dir",
                                                              dataDir, "--location", "replay:" + passage});
        qputenv("LSAN_OPTIONS", leakOptions);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QUICK_BACKEND");
        return app;
    }

    /// One xdotool a step.
    void hand(const QStringList &step)
    {
        ChildProcess run(xdotool, step);
        EXPECT_EQ(run.finish(), 0) << run.errors().toStdString();
    }

    /// A finger rests on the glass for a moment; a press and a release at one instant is no touch.
    void tap(QPoint at)
    {
        hand({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.3", "mousedown", "1",
              "sleep", "0.1", "mouseup", "1", "sleep", "1.5"});
    }

    PrivateBus session;
    std::optional<ChildProcess> display;
    QString xdotool = QStandardPaths::findExecutable("xdotool");
    standin::Service service;
    QString settingsFile = session.home() + "/settings.json";
    QString dataDir = session.home() + "/data";
};

TEST_F(NetworkReplay, EachReportHoldsThePlottersSpeedCourseAltitudeAndAccuracy)
{
    if (xdotool.isEmpty() || !openDisplay({420, 800}))
        GTEST_SKIP() << "needs Xvfb and xdotool to run the app's window";
    const Recording recording = yacht::sailPassage();
    const QString passage = session.home() + "/passage.nmea";
    write(passage, recording.nmea);
    write(settingsFile, QJsonDocument(service.settings()).toJson());
    const QList<QPoint> controls = startControls();
    ASSERT_EQ(controls.size(), 3) << "the driver did not find the controls that start reporting";
    service.clearRequests();

    // Signed in silently, the app asks for the user's settings and then shows its main screen.
    prepareFolder(dataDir);
    const auto app = launchOnDisplay(passage);
    ASSERT_TRUE(eventually([&] { return service.count(standin::Route::Services) > 0; }))
        << app->errors().toStdString();
    hand({"search", "--sync", "--name", "^Pelorin$", "sleep", "2"});
    for (const QPoint &control : controls)
        tap(control);
    ASSERT_TRUE(eventually([&] { return !service.backend.staticReports.isEmpty(); }))
        << "reporting did not start: " << app->errors().toStdString();
    // Until the recording has played out: it starts with the feed, a fix before the static report.
    (void)eventually([] { return false; }, std::chrono::seconds(recording.seconds));

    const QList<QJsonObject> &reports = service.backend.positionReports;
    int lastFix = -1;
    for (const QJsonObject &report : reports) {
        const Written *fix = writtenAt(recording, report);
        ASSERT_NE(fix, nullptr) << "a place that no receiver wrote: "
                                << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString();
        const Truth truth = truthOver(recording, lastFix, fix->second);
        lastFix = fix->second;
        std::cout << described(report, *fix, truth) << std::endl;
        judge(report, *fix, truth);
    }
    EXPECT_GE(reports.size(), 3);
    EXPECT_EQ(service.refusals(), QStringList());
    app->send(SIGTERM);
    EXPECT_EQ(app->finish(), 0) << app->errors().toStdString();
}

} // namespace
} // namespace pelorin
