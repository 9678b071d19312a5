// Measures the app beside a floor, an almost empty Qt Quick window that is a program of its own, in one
// run, and prints the ratios. It needs a display (run it under xvfb-run -a). Both are launched as they
// start by themselves, and again with the software renderer asked for in the environment.

#include "Bench.h"

#include "app/AppMain.h"
#include "core/Json.h"
#include "drive/Driver.h"
#include "drive/device/DeviceOptions.h"
#include "format/Numbers.h"
#include "platform/Http.h"
#include "platform/QtMessages.h"
#include "platform/Storage.h"
#include "reporting/search/VesselSearch.h"
#include "service/Backend.h"
#include "service/Chart.h"
#include "service/Service.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>

namespace pelorin::bench {
namespace {

using namespace std::chrono_literals;

constexpr int launches = 9;
constexpr int storedPoints = 100'000;
constexpr int timedReports = 80;
constexpr auto childPatience = 240s;

struct Launch {
    /// Milliseconds from the start of the process to each word.
    QMap<QString, double> at;
    QMap<QString, QStringList> words;
};

/// A program beside this one.
QString beside(const char *program)
{
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1StringView(program);
}

Launch launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
              const std::function<void(const QString &word)> &heard = {})
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProgram(program);
    child.setArguments(arguments);
    Launch result;
    QElapsedTimer clock;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
        while (child.canReadLine()) {
            const QStringList words = QString::fromUtf8(child.readLine()).simplified().split(u' ');
            result.at.insert(words.first(), double(clock.nsecsElapsed()) / 1e6);
            result.words.insert(words.first(), words.mid(1));
            if (heard)
                heard(words.first());
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(childPatience, &loop, &QEventLoop::quit);
    clock.start();
    child.start();
    loop.exec();
    const bool isLate = child.state() != QProcess::NotRunning;
    if (isLate) {
        child.kill();
        child.waitForFinished();
    }
    if (isLate || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
        || result.at.isEmpty()) {
        const QString how = isLate ? "did not end in time"
                            : child.exitStatus() == QProcess::CrashExit
                                ? "crashed"
                                : QString("ended with status %1").arg(child.exitCode());
        throw std::runtime_error(QString("a launch of %1 %2 after saying %3: %4")
                                     .arg(QFileInfo(program).fileName(), how,
                                          QStringList(result.at.keys()).join(u' '),
                                          QString::fromLocal8Bit(child.readAllStandardError()))
                                     .toStdString());
    }
    return result;
}

Launch launchFloor(const QProcessEnvironment &environment)
{
    return launch(beside(floorProgram), {}, environment);
}

Launch launchApp(const ChildTask &task, const QProcessEnvironment &environment,
                 const std::function<void(const QString &word)> &heard = {})
{
    return launch(beside(appProgram), task.arguments(), environment, heard);
}

/// The median over several launches of the time to a word, or of the first number said with it.
double median(const QList<Launch> &runs, const QString &word, bool time = true)
{
    std::vector<double> values;
    for (const Launch &run : runs)
        values.push_back(time ? run.at.value(word) : run.words.value(word).value(0).toDouble());
    return getMedian(values);
}

/// Leaves the demo account signed in, for the next launch on \a storage's folder.
void signIn(Storage &storage)
{
    const standin::Account account = standin::demoAccount();
    storage.setOption("istrylogin", "true");
    storage.setOption("loginusername", account.email);
    storage.setOption("loginpassword", account.password);
}

/// A skipper who has been here before: signed in, with the vessel ALBA and a voyage to Piraeus.
void prepareFolder(const QString &dataDir)
{
    Storage storage(dataDir);
    storage.load();
    signIn(storage);
    storage.setOption("myVesselSelected", 1);
    storage.setOption("myVesselsList", QJsonArray{QJsonObject{{"sname", "ALBA"}, {"mmsi", "237012345"}}});
    storage.setOption("myVoyage", QJsonObject{
                                      {"destination", "Piraeus"},
                                      {"eta", "2024/03/05 14:30:00"},
                                      {"etaUTC", "2024/03/05 14:30:00"},
                                      {"status", "Underway by Sail"},
                                      {"statuscode", "8"},
                                      {"draught", "1.8"},
                                  });
    if (!storage.commit())
        throw std::runtime_error("cannot write " + dataDir.toStdString());
}

void run(drive::Driver &driver, const QString &command)
{
    const QJsonObject answer = driver.run(command);
    if (!answer["ok"].toBool())
        throw std::runtime_error((command + ": " + answer["error"].toString()).toStdString());
}

void appendPoints(AppMain &app, int count)
{
    VoyagePoint point;
    point.accuracy = 5;
    point.speed = 5.2;
    point.speedmps = 2.7;
    point.distance = 0.08;
    point.duration = 60;
    QDateTime time = QDateTime::fromString("2023-01-01T00:00:00Z", Qt::ISODate);
    for (int i = 0; i < count; ++i) {
        point.lat = standin::atSea.latitude + 1e-5 * (i % 1000);
        point.lon = standin::atSea.longitude;
        point.rotation = i % 360;
        point.time = time.addSecs(60 * i);
        point.timeUTC = point.time.toString("yyyy-MM-dd hh:mm:ss");
        app.reporting.voyages.appendPoint(point, point.speed);
    }
    app.core.store.saveOptions();
}

struct ReportTimes {
    double milliseconds = 0;
    qsizetype sent = 0;
};

/// Starts reporting on the driver's virtual clock with \a points already in the voyage, and times the
/// updates that each lead to a position report and its save.
ReportTimes timeReports(const QString &dataDir, int points, standin::Service &service)
{
    prepareFolder(dataDir);
    drive::Driver driver({.host = service.address(), .dataDir = dataDir});
    for (const QString &command :
         QStringList{"wait 3000", "tap veskClip.bStart", "wait 250", "tap fasaDown.bStartCruising",
                     "wait 250", "tap messageClip.bClose", "wait 250"})
        run(driver, command);
    standin::Place at = standin::atSea;
    const auto fix = [&] {
        at.latitude += 0.0002;
        run(driver, QString::asprintf("fix %.7f %.7f 5 2.7 2.5", at.latitude, at.longitude));
    };
    fix();
    appendPoints(driver.app(), points);
    const qsizetype before = service.count(standin::Route::Position);
    std::vector<double> samples;
    for (int i = 0; i < timedReports; ++i) {
        run(driver, "wait 61000");
        QElapsedTimer clock;
        clock.start();
        fix();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    run(driver, "event exit");
    return {getMedian(samples), service.count(standin::Route::Position) - before};
}

struct SearchTimes {
    double milliseconds = 0;
    /// The most memory that the searches took, in MiB, beyond what was held before them.
    double peak = 0;
    /// In the list once the answer has been shown.
    int rows = 0;
};

/// In MiB, from this process's status.
double statusOf(const QByteArray &key)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/status");
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    throw std::runtime_error("no " + key.toStdString() + " in /proc/self/status");
}

/// From here on the peak of the resident set is measured anew; gives the resident set, in MiB.
double startPeak()
{
    QFile file("/proc/self/clear_refs");
    if (!file.open(QIODevice::WriteOnly) || file.write("5") != 1)
        throw std::runtime_error("cannot reset the peak of the resident set");
    file.close();
    return statusOf("VmRSS");
}

/// Times the reading of \a answer as JSON alone, in milliseconds: the least that any reader of it costs.
double timeReading(const QByteArray &answer)
{
    constexpr int readings = 5;
    std::vector<double> samples;
    for (int i = 0; i < readings; ++i) {
        QElapsedTimer clock;
        clock.start();
        const auto read = json::parse(answer);
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!read || !read->isArray())
            throw std::runtime_error("the search answer is not a list");
    }
    return getMedian(samples);
}

/// Searches for the user's own boat while the stand-in answers with \a answer, and times the polls that
/// send the search and show its answer.
SearchTimes timeSearches(const QString &dataDir, const QByteArray &answer, standin::Service &service)
{
    constexpr int searches = 5;
    {
        Storage storage(dataDir);
        storage.load();
        signIn(storage);
        if (!storage.commit())
            throw std::runtime_error("cannot write " + dataDir.toStdString());
    }
    drive::Driver driver({.host = service.address(), .dataDir = dataDir});
    for (const QString &command : QStringList{"wait 5000", "tap messageClip.bStep2", "wait 250"})
        run(driver, command);
    if (driver.run("state")["dialog"].toString() != "selectMyVessel")
        throw std::runtime_error("the search list did not open");
    service.answer(standin::Route::VesselSearch, answer);
    std::vector<double> samples;
    const double before = startPeak();
    for (int i = 0; i < searches; ++i) {
        run(driver, "tap longListUp.longlist");
        run(driver, "type yacht " + QString::number(i));
        QElapsedTimer clock;
        clock.start();
        run(driver, "wait 1600");
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const double peak = statusOf("VmHWM") - before;
    int rows = 0;
    while (driver.run(QString("view messageClip.clip%1.line1").arg(rows + 1))["visible"].toBool())
        ++rows;
    run(driver, "event exit");
    service.restore(standin::Route::VesselSearch);
    return {getMedian(samples), peak, rows};
}

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void row(const char *measure, double app, const char *unit, double base, double target)
{
    const double ratio = app / base;
    std::printf("%-46s %10.1f %-4s %10.1f %8.2f %8.2f  %s\n", measure, app, unit, base, ratio, target,
                ratio <= target ? "met" : "NOT MET");
}

/// One way of starting: the environment, and the launches of the floor and of the app made in it.
struct Start {
    const char *name;
    QProcessEnvironment environment;
    QList<Launch> floors;
    QList<Launch> apps;

    double floorFrame() const { return median(floors, said::frame); }
    double floorResident() const { return median(floors, said::resident, false) / 1024; }
};

/// As the app starts by itself, and with the software renderer that many users ask for.
std::array<Start, 2> starts(const QProcessEnvironment &given)
{
    QProcessEnvironment plain = given;
    for (const QString &choice : QStringList{"QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QT_XCB_GL_INTEGRATION"})
        plain.remove(choice);
    QProcessEnvironment software = plain;
    software.insert("QT_QUICK_BACKEND", "software");
    return {Start{"as it starts by itself", plain, {}, {}},
            Start{"with QT_QUICK_BACKEND=software", software, {}, {}}};
}

void printStart(const Start &start)
{
    std::printf("start %s:\n", start.name);
    row("  first frame, from the start of the process", median(start.apps, said::frame), "ms",
        start.floorFrame(), 1.5);
    row("  resident memory 2.5 s after the first frame", median(start.apps, said::resident, false) / 1024,
        "MiB", start.floorResident(), 1.5);
}

int runParent(const QProcessEnvironment &environment)
{
    standin::Service service;
    QTemporaryDir scratch;
    const QString settings = scratch.filePath("settings.json");
    const QString passage = scratch.filePath("passage.nmea");
    write(settings, QJsonDocument(service.settings()).toJson());
    write(passage, standin::samplePassage());
    const QString plain = scratch.filePath("plain");
    const QString full = scratch.filePath("full");

    const ReportTimes plainReports = timeReports(plain, 0, service);
    const ReportTimes fullReports = timeReports(full, storedPoints, service);
    // The most rows that the own-vessel search takes in: far more than the twenty asked for.
    constexpr qint64 searchLimit = VesselSearch::listRowLimit * VesselSearch::largestRow;
    const QByteArray worstAnswer = standin::yachtsAnswer(std::numeric_limits<qsizetype>::max(), searchLimit);
    const double worstReading = timeReading(worstAnswer);
    const SearchTimes worstSearches = timeSearches(scratch.filePath("worst"), worstAnswer, service);

    std::array<Start, 2> ways = starts(environment);
    Start &byItself = ways[0];
    QList<Launch> fulls;
    for (int i = 0; i < launches; ++i) {
        for (Start &start : ways) {
            start.floors.append(launchFloor(start.environment));
            start.apps.append(launchApp({plain, settings, passage}, start.environment));
        }
        fulls.append(launchApp({full, settings, passage}, byItself.environment));
    }
    prepareFolder(plain);
    qsizetype reportsBefore = 0;
    qsizetype reportsSent = 0;
    const Launch reporting =
        launchApp({plain, settings, passage, true}, byItself.environment, [&](const QString &word) {
            if (word == said::quiet)
                reportsBefore = service.count(standin::Route::Position);
            else if (word == said::idle)
                reportsSent = service.count(standin::Route::Position) - reportsBefore;
        });
    const QStringList quiet = reporting.words.value(said::idle);
    if (quiet.size() < 3)
        throw std::runtime_error("reporting did not start");

    std::printf("%-46s %15s %10s %8s %8s\n", "measure", "app", "base", "ratio", "target");
    for (const Start &start : ways)
        printStart(start);
    row("main screen ready, beside the floor's frame", median(byItself.apps, said::ready), "ms",
        byItself.floorFrame(), 2.5);
    row("resident memory while reporting", reporting.words.value(said::resident).value(0).toDouble() / 1024,
        "MiB", byItself.floorResident(), 1.5);
    row("report with its save, 100,000 points stored", fullReports.milliseconds, "ms",
        plainReports.milliseconds, 1.5);
    row("launch to ready, 100,000 points stored", median(fulls, said::ready), "ms",
        median(byItself.apps, said::ready), 1.5);
    // Beside a reading of the answer alone, which each search also makes: the rest is the transfer and the
    // rows, which an answer beyond those asked for must not make dear.
    row("search, longest answer, beside reading it", worstSearches.milliseconds, "ms", worstReading, 2.5);
    // Reading it takes a few times its size; the stand-in's copy of it counts here too.
    const double worstMiB = double(worstAnswer.size()) / (1024 * 1024);
    row("  its peak memory, beside the answer's size", worstSearches.peak, "MiB", worstMiB, 4);
    const double share = 100 * quiet[0].toDouble() / quiet[1].toDouble();
    std::printf("%-46s %10.3f %% of a core over %d s, %s frames drawn, %lld reports sent (target: under "
                "0.1 %%, frames only for a changed text)\n",
                "reporting, screen untouched", share, quiet[1].toInt() / 1000, qPrintable(quiet[2]),
                qlonglong(reportsSent));
    std::printf(
        "(%lld and %lld position reports were timed; the driver's store does not wait for the disk)\n",
        qlonglong(plainReports.sent), qlonglong(fullReports.sent));
    std::printf(
        "(the search answer of %.1f MiB held %lld yachts, where 20 were asked for; the list showed %d)\n",
        worstMiB, qlonglong(worstAnswer.count("SHIP_ID")), worstSearches.rows);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace pelorin::bench

int main(int argc, char *argv[])
{
    using namespace pelorin;
    // The children draw on the display; only this process is headless.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value("DISPLAY").isEmpty() && environment.value("WAYLAND_DISPLAY").isEmpty()) {
        std::cerr << "pelorin-bench: there is no display; run it under xvfb-run -a\n";
        return EXIT_FAILURE;
    }
    drive::prepareHeadless();
    dropRuntimeFolderWarning();
    const QGuiApplication application(argc, argv);
    try {
        return bench::runParent(environment);
    } catch (const std::runtime_error &error) {
        std::cerr << "pelorin-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
