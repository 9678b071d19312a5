// The store under kills, a full disk and a read-only folder, with the app in a process of its own.

#include "Trial.h"
#include "platform/Storage.h"
#include "support/ChildProcess.h"
#include "support/RealTime.h"
#include "support/Sailing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace pelorin {
namespace {

QString placeOf(double latitude, double longitude)
{
    return QString::number(latitude, 'f', 5) + u' ' + QString::number(longitude, 'f', 5);
}

struct KillTest : Sailing {
    int fixes = 0;

    /// Starts the app in a child process that starts reporting and then sails on for \a minutes.
    /// \a wrapper runs it, when given.
    std::unique_ptr<ChildProcess> sailAway(bool inBackground, int minutes, const QStringList &wrapper = {})
    {
        QStringList script{"wait 3000", "tap veskClip.bStart", "tap fasaDown.bStartCruising",
                           "tap messageClip.bClose"};
        if (inBackground)
            script.append("event deactivate");
        for (int fix = 0; fix < minutes * 12; ++fix) {
            ++fixes;
            // North, and a little east, so that no two fixes of the whole test share a place.
            script.append(
                QString::asprintf("fix %.5f %.5f 5 2.6 2.5", 36 + fixes * 0.00012, 20 + fixes * 0.00001));
            script.append("wait 5000");
        }
        const QStringList arguments{"--host",        service.address(), "--data-dir",
                                    options.dataDir, "--secrets",       options.device.secretsFile};
        if (wrapper.isEmpty())
            return std::make_unique<ChildProcess>(PELORIN_DRIVE, arguments, script.join(u'\n').toUtf8());
        return std::make_unique<ChildProcess>(wrapper.first(),
                                              wrapper.mid(1) + QStringList(PELORIN_DRIVE) + arguments,
                                              script.join(u'\n').toUtf8());
    }

    /// Serves the child until the service has had \a count position reports in all.
    bool reportsReach(qsizetype count, const ChildProcess &child)
    {
        return eventually([&] { return service.count(Route::Position) >= count || !child.isRunning(); })
               && service.count(Route::Position) >= count;
    }

    /// Serves the child, holding each position report, until it waits for the answer to report number
    /// \a count. The app stands still while it waits, and its point has been saved before it was sent.
    bool heldAtReport(qsizetype count, const ChildProcess &child)
    {
        const QDeadlineTimer deadline(60s);
        QTimer wakeUp; // so that a child that hangs cannot hold the loop beyond the deadline
        wakeUp.start(100ms);
        while (child.isRunning() && !deadline.hasExpired()) {
            if (!service.stalled(Route::Position).isEmpty()) {
                if (service.count(Route::Position) >= count)
                    return true;
                service.release(Route::Position, 1);
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return false;
    }

    void serveFor(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }

    /// The places of all stored points; a store that cannot be read fails the test.
    QSet<QString> storedPlaces()
    {
        EXPECT_EQ(QDir(options.dataDir).entryList({"*.damaged*"}), QStringList())
            << "the store was moved aside";
        Storage storage(options.dataDir, Storage::Durability::Kill);
        storage.load();
        EXPECT_FALSE(storage.option("myVesselsList").toArray().isEmpty()) << "the options were lost";
        QSet<QString> places;
        for (const Storage::Journal &journal : storage.journals()) {
            const auto entries = storage.entries(journal.id);
            EXPECT_TRUE(entries.has_value());
            for (const QJsonObject &entry : entries.value_or(QList<QJsonObject>()))
                places.insert(placeOf(entry["lat"].toDouble(), entry["lon"].toDouble()));
        }
        return places;
    }

    /// The reports that reached the service and are no stored point.
    QStringList reportedButNotStored()
    {
        const QSet<QString> stored = storedPlaces();
        QStringList missing;
        for (const standin::Request &request : service.requests(Route::Position)) {
            const QString place = placeOf(request.json["lat"].toDouble(), request.json["lon"].toDouble());
            if (!stored.contains(place))
                missing.append(place);
        }
        return missing;
    }

    QByteArray fingerprint() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &name : QDir(options.dataDir).entryList(QDir::Files, QDir::Name)) {
            QFile file(QDir(options.dataDir).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                hash.addData(name.toUtf8() + file.readAll());
        }
        return hash.result().toHex();
    }
};

TEST_F(KillTest, KillsAtRandomMomentsLoseNoReportedPoint)
{
    trial::Dice dice(trial::seed());
    const int kills = trial::size(6, 200);
    const trial::Stopwatch stopwatch;
    int inBackground = 0;
    int reportsAtKill = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const bool background = dice.chance(0.5);
        inBackground += int(background);
        const auto child = sailAway(background, 60);
        const qsizetype target = service.count(Route::Position) + dice.between(1, 12);
        ASSERT_TRUE(reportsReach(target, *child)) << "kill " << kill << ": " << qPrintable(child->errors());
        serveFor(dice.between(0, 40));
        ASSERT_TRUE(child->isRunning()) << "kill " << kill;
        child->send(SIGKILL);
        ASSERT_EQ(child->finish(), -1);
        reportsAtKill = int(service.count(Route::Position));

        ASSERT_EQ(reportedButNotStored(), QStringList()) << "after kill " << kill;
    }
    trial::report("kills", QString::asprintf("%d kills, %d of them in the background, %d reports received, "
                                             "%lld points stored, %.1f s",
                                             kills, inBackground, reportsAtKill, storedPlaces().size(),
                                             stopwatch.seconds()));
}

/// Refuses the app every write past \a bytes of a file, as a disk that has filled up refuses them.
void limitWrites(qint64 pid, rlim_t bytes)
{
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(prlimit(pid_t(pid), RLIMIT_FSIZE, &limit, nullptr), 0) << std::strerror(errno);
}

TEST_F(KillTest, FullDiskStopsNoReportAndHarmsNothingStored)
{
    // A write past the limit fails with EFBIG, as on a full disk, rather than ending the app.
    const QStringList ignoringTheSignal{"/bin/sh", "-c", R"(trap "" XFSZ; exec "$0" "$@")"};
    service.stall(Route::Position);
    auto child = sailAway(false, 60, ignoringTheSignal);
    const qsizetype atFault = 5;
    ASSERT_TRUE(heldAtReport(atFault, *child)) << qPrintable(child->errors());
    const qint64 pid = child->processId();
    limitWrites(pid, 0);

    ASSERT_TRUE(heldAtReport(atFault + 10, *child)) << "reporting stopped at the full disk";
    const QByteArray fullDisk = fingerprint();
    ASSERT_TRUE(heldAtReport(atFault + 12, *child));
    EXPECT_EQ(fingerprint(), fullDisk) << "a write went through the limit";

    // The point of the next report is the first to be saved once there is room again.
    limitWrites(pid, RLIM_INFINITY);
    ASSERT_TRUE(heldAtReport(atFault + 13, *child)) << "reporting stopped once there was room";
    child->send(SIGKILL);
    child->finish();
    EXPECT_EQ(reportedButNotStored(), QStringList()) << "what waited for room was not written";
}

TEST_F(KillTest, ReadOnlyFolderStopsNoReportAndHarmsNothingStored)
{
    auto child = sailAway(false, 10);
    ASSERT_TRUE(reportsReach(5, *child));
    child->send(SIGKILL);
    child->finish();
    const QSet<QString> before = storedPlaces();
    const QByteArray untouched = fingerprint();
    ASSERT_GE(before.size(), 5);

    // Root may write anywhere; without these capabilities it is held to the permissions like anyone.
    const QStringList heldToPermissions =
        geteuid() == 0 ? QStringList{"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"}
                       : QStringList();
    const QDir folder(options.dataDir);
    for (const QString &name : folder.entryList(QDir::Files))
        QFile::setPermissions(folder.filePath(name), QFile::ReadOwner);
    QFile::setPermissions(options.dataDir, QFile::ReadOwner | QFile::ExeOwner);
    const qsizetype reported = service.count(Route::Position);
    child = sailAway(false, 30, heldToPermissions);
    const bool reportingWentOn = reportsReach(reported + 10, *child);
    child->send(SIGKILL);
    child->finish();
    QFile::setPermissions(options.dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString &name : folder.entryList(QDir::Files))
        QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_TRUE(reportingWentOn) << qPrintable(child->errors());
    EXPECT_EQ(fingerprint(), untouched);
    EXPECT_EQ(storedPlaces(), before);
}

} // namespace
} // namespace pelorin
