/*
 * Checks location readers, notifications and alarms on a scripted device, and then the writing of
 * documents to a real folder. The first fixture feeds positions and moves virtual time, and
 * compares what was heard, shown or rung. The second works in a temporary folder, and reads
 * content, modes and links back through Qt and the system instead of relying on what write()
 * returns.
 */
#include "drive/device/ScriptedDevice.h"
#include "support/Testing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace pelorin {
namespace {

struct DeviceServices : testing::Test {
    QStringList shownTitles() const
    {
        QStringList titles;
        for (const Notification &shown : device.notifications.shown())
            titles.append(shown.title);
        return titles;
    }

    // Both have the id 1, yet the second post does not push out the first: the status shows after
    // 3 s, and the warning takes its place at 60 s.
    void postStatusAndWarning()
    {
        device.notifications.post({.id = 1, .title = "status", .delay = 3s, .payload = "sending"});
        device.notifications.post({.id = 1, .title = "warning", .delay = 60s, .payload = "stopped"});
    }

    drive::ScriptedDevice device;
};

TEST_F(DeviceServices, AHandlerMayEndAndStartLocationReaders)
{
    QString heard;
    std::unique_ptr<LocationReader> first, second, third;
    // One fix is handed out while its first handler changes the set of readers. The second reader,
    // destroyed before its turn, must hear nothing, and the third, born during the fix, hears only
    // the next one. Hence "1" after the first fix and "13" after the second.
    first = device.location.read(100ms, [&](const LocationUpdate &) {
        first.reset();
        second.reset();
        third = device.location.read(5s, [&](const LocationUpdate &) { heard += "3"; });
        // This still uses a capture after the handler's own reader has been reset, so a running
        // handler has to outlive its reader.
        heard += "1";
    });
    second = device.location.read(1s, [&](const LocationUpdate &) { heard += "2"; });
    // The demand is the shortest interval among the living readers: 100 ms out of 100 ms and 1 s
    // here, and 5 s once only the third is left.
    EXPECT_EQ(device.location.demand(), 100ms);

    device.location.fix({});
    EXPECT_EQ(heard, "1");
    device.location.fix({});
    EXPECT_EQ(heard, "13");
    EXPECT_EQ(device.location.demand(), 5s);
}

TEST_F(DeviceServices, ReadersHearWhatCannotBeTrueAsUnknown)
{
    const double nan = qQNaN();
    const double inf = qInf();
    // NaN stands for unknown. Latitude and longitude are lost together, since one is no position
    // without the other: a latitude of 91 also clears a longitude of 23.6. The other fields fall
    // one by one: accuracy when negative or infinite, speed outside 0 to 100, altitude outside
    // -1000 to 10000. The limits themselves are still heard.
    const struct {
        LocationUpdate given;
        LocationUpdate heard;
    } cases[] = {
        {{37.9, 23.6, 5, 2.6, 2}, {37.9, 23.6, 5, 2.6, 2}},
        {{90, -180, 0, 100, -430}, {90, -180, 0, 100, -430}},
        {{-90, 180, 5000, 0, 8849}, {-90, 180, 5000, 0, 8849}},
        {{91, 23.6, 5, 2.6, 2}, {nan, nan, 5, 2.6, 2}},
        {{-90.000001, 23.6, 5, 2.6, 2}, {nan, nan, 5, 2.6, 2}},
        {{37.9, 181, 5, 2.6, 2}, {nan, nan, 5, 2.6, 2}},
        {{37.9, -999, 5, 2.6, 2}, {nan, nan, 5, 2.6, 2}},
        {{-1000, 5000, 5, 2.6, 2}, {nan, nan, 5, 2.6, 2}},
        {{inf, 23.6, 5, 2.6, 2}, {nan, nan, 5, 2.6, 2}},
        {{37.9, nan, 5, 2.6, 2}, {nan, nan, 5, 2.6, 2}},
        {{37.9, 23.6, 5, 1e308, 2}, {37.9, 23.6, 5, nan, 2}},
        {{37.9, 23.6, 5, 100.01, 2}, {37.9, 23.6, 5, nan, 2}},
        {{37.9, 23.6, 5, -0.5, 2}, {37.9, 23.6, 5, nan, 2}},
        {{37.9, 23.6, 5, inf, 2}, {37.9, 23.6, 5, nan, 2}},
        {{37.9, 23.6, -1, 2.6, 2}, {37.9, 23.6, nan, 2.6, 2}},
        {{37.9, 23.6, inf, 2.6, 2}, {37.9, 23.6, nan, 2.6, 2}},
        {{37.9, 23.6, 5, 2.6, -inf}, {37.9, 23.6, 5, 2.6, nan}},
        {{37.9, 23.6, 5, 2.6, -1000}, {37.9, 23.6, 5, 2.6, -1000}},
        {{37.9, 23.6, 5, 2.6, 10000}, {37.9, 23.6, 5, 2.6, 10000}},
        {{37.9, 23.6, 5, 2.6, -1000.5}, {37.9, 23.6, 5, 2.6, nan}},
        {{37.9, 23.6, 5, 2.6, 10000.5}, {37.9, 23.6, 5, 2.6, nan}},
        {{37.9, 23.6, 5, 2.6, 1e300}, {37.9, 23.6, 5, 2.6, nan}},
        {{37.9, 23.6, 5, 2.6, 1e8}, {37.9, 23.6, 5, 2.6, nan}},
        {{37.9, 23.6, 5, 2.6, -1e9}, {37.9, 23.6, 5, 2.6, nan}},
        {{37.9, 23.6, nan, nan, nan}, {37.9, 23.6, nan, nan, nan}},
    };
    // Fields are compared as text because NaN is not equal to itself. With 17 significant digits,
    // two different doubles never give the same text.
    const auto fields = [](const LocationUpdate &update) {
        QStringList texts;
        for (const double field :
             {update.latitude, update.longitude, update.accuracy, update.speed, update.altitude})
            texts.append(QString::number(field, 'g', 17));
        return texts.join(' ');
    };
    LocationUpdate heard;
    const auto reader = device.location.read(1s, [&](const LocationUpdate &update) { heard = update; });
    for (const auto &[given, expected] : cases) {
        device.location.fix(given);
        EXPECT_EQ(fields(heard), fields(expected)) << qPrintable(fields(given));
    }
}

TEST_F(DeviceServices, APostReplacesOnlyThePendingNotificationOfItsKind)
{
    device.notifications.setUp({.showInForeground = false});
    postStatusAndWarning();
    // The status falls due after 3 s, but the app is in the foreground and the set-up forbids
    // showing it there.
    device.wait(50s);
    EXPECT_EQ(shownTitles(), QStringList());

    device.lifecycle.deactivate();
    // The warning posted before has 10 s left at this point. This post replaces it and starts its
    // 60 s anew; had the old one stayed, it would show within the next 59 s.
    postStatusAndWarning();
    device.wait(59s);
    EXPECT_EQ(shownTitles(), QStringList{"status"});
    device.wait(1s);
    EXPECT_EQ(shownTitles(), QStringList{"warning"});

    postStatusAndWarning();
    device.notifications.post({.id = 2, .title = "idle", .delay = 1s});
    // This takes back both pending posts with the id 1 and also the warning already shown, but
    // leaves id 2 alone.
    device.notifications.cancel(1);
    device.wait(1h);
    EXPECT_EQ(shownTitles(), QStringList{"idle"});
}

TEST_F(DeviceServices, AnAlarmReplacesItsNamesakeAndWaitsOutIdleModeUnlessAllowed)
{
    QStringList rung;
    QObject::connect(&device.alarms, &Alarms::fired, [&](const QString &data) { rung.append(data); });
    const QDateTime due = device.clock.now().addSecs(1);
    device.modes.setIdle(true);
    // All three alarms are due after one second, in idle mode. The first has to wait until that
    // mode ends, however late it is then, and the third takes the place of the second, which has
    // the same id.
    device.alarms.set({.id = 1, .due = due, .data = "patient"});
    device.alarms.set({.id = 2, .due = due, .data = "replaced", .allowedWhileIdle = true});
    device.alarms.set({.id = 2, .due = due, .data = "allowed", .allowedWhileIdle = true});
    device.wait(999ms);
    EXPECT_EQ(rung, QStringList());
    device.wait(1min);
    EXPECT_EQ(rung, QStringList{"allowed"});
    device.modes.setIdle(false);
    device.settle();
    EXPECT_EQ(rung, (QStringList{"allowed", "patient"}));
}

struct DocumentsTest : testing::Test {
    QByteArray contentOf(const QString &name) const
    {
        QFile file(documents.folder() + u'/' + name);
        // A file that cannot be opened gives a text that no test writes, so its absence shows up
        // in the comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
    }

    QTemporaryDir home;
    // Declared after the temporary folder, because its path is taken from it.
    Documents documents{home.filePath("documents")};
};

TEST_F(DocumentsTest, AnyNameLandsDirectlyInTheFolder)
{
    const QString boat = QString::fromUtf8("🚤");
    const QString accented = QString::fromUtf8("e\u0301");
    // Each slash, backslash, colon, line break and mark of direction becomes one underscore. Long
    // names are cut between whole characters as a reader sees them, and keep their extension. In
    // UTF-8, 58 boats of 4 bytes make 1 + 232 + 4 = 237 bytes, and 78 accented letters of 3 bytes
    // make 1 + 234 + 4 = 239; one more of either would pass 240.
    const std::pair<QString, QString> names[] = {
        {"Kea & back, 5 Mar.gpx", "Kea & back, 5 Mar.gpx"},
        {"../up\\a:b\n.gpx", ".._up_a_b_.gpx"},
        {"a" + boat.repeated(100) + ".gpx", "a" + boat.repeated(58) + ".gpx"},
        {"a" + accented.repeated(5000) + ".gpx", "a" + accented.repeated(78) + ".gpx"},
        // No mark that turns the direction makes a shown name end in something else.
        {QString::fromUtf8("trip\u202eexe.\u202c.gpx"), "trip_exe._.gpx"},
    };
    for (const auto &[given, written] : names) {
        EXPECT_EQ(documents.write(given, "voyage"), written);
        EXPECT_EQ(contentOf(written), "voyage");
    }
    // A name that means the parent folder is refused, not rewritten.
    EXPECT_FALSE(documents.write("..", "voyage"));
}

TEST_F(DocumentsTest, AWriteThatFailsLeavesTheEarlierFile)
{
    ASSERT_TRUE(documents.write("a.gpx", "first"));
    ASSERT_TRUE(documents.write("a.gpx", "second"));

    // A limit on the size of files stands for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes. The hard one stays as it was, since a process
    // without privileges could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write that passes the limit
    // returns an error instead.
    const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto written = documents.write("a.gpx", QByteArray(1000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything is checked or
    // reported.
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(contentOf("a.gpx"), "second");
    // Hidden files are listed too, so a temporary file left behind by the failed write would be
    // found.
    EXPECT_EQ(QDir(documents.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.gpx"});
}

TEST_F(DocumentsTest, AFileThatIsReplacedKeepsItsModeAndANewOneTakesTheUsualOne)
{
    const auto modeOf = [this](const QString &name) {
        struct stat status = {};
        // lstat does not follow a link, so a link that is still in place would show its own mode.
        // The value for a failure has bits outside 07777 and equals no real mode.
        return ::lstat(QFile::encodeName(documents.folder() + u'/' + name).constData(), &status) == 0
                   ? status.st_mode & 07777
                   : ~0u;
    };
    // With this mask a new file of mode 0666 gets 0644. The guard puts the old mask back even when
    // an assertion leaves the test early.
    const mode_t usualMask = ::umask(022);
    const auto restore = qScopeGuard([usualMask] { ::umask(usualMask); });
    ASSERT_TRUE(documents.write("new.gpx", "voyage"));
    EXPECT_EQ(modeOf("new.gpx"), 0644u);
    const QByteArray kept = QFile::encodeName(documents.folder() + "/kept.gpx");
    // The mode 0444 also shows that an earlier file without write permission can still be
    // replaced.
    for (const mode_t mode : {0600u, 0640u, 0444u, 0606u}) {
        ASSERT_TRUE(documents.write("kept.gpx", "first"));
        ASSERT_EQ(::chmod(kept.constData(), mode), 0);
        ASSERT_TRUE(documents.write("kept.gpx", "second"));
        EXPECT_EQ(modeOf("kept.gpx"), mode);
        EXPECT_EQ(contentOf("kept.gpx"), "second");
    }
    // Of a link, the file that takes its place has a mode of its own.
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(kept), documents.folder() + "/link.gpx"));
    ASSERT_TRUE(documents.write("link.gpx", "voyage"));
    EXPECT_EQ(modeOf("link.gpx"), 0644u);
    // This is the last mode set in the loop: the write to the link did not touch the file it
    // pointed to.
    EXPECT_EQ(modeOf("kept.gpx"), 0606u);
}

TEST_F(DocumentsTest, ALinkOfTheSameNameIsReplacedAndWhatItNamesIsLeftAlone)
{
    QTemporaryDir outside;
    const QString kept = outside.filePath("kept");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner));
    ASSERT_TRUE(QDir().mkpath(documents.folder()));
    const QDir folder(documents.folder());
    // The links lead to a read-only file, to nothing and to a folder. Following them would fail or
    // change the first, create the second, or put something into the third.
    ASSERT_TRUE(QFile::link(kept, folder.filePath("a.gpx")));
    ASSERT_TRUE(QFile::link(outside.filePath("missing"), folder.filePath("b.gpx")));
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath("c.gpx")));

    for (const QString &name : QStringList{"a.gpx", "b.gpx", "c.gpx"}) {
        EXPECT_EQ(documents.write(name, "voyage"), name);
        EXPECT_FALSE(QFileInfo(folder.filePath(name)).isSymLink()) << name.toStdString();
        EXPECT_EQ(contentOf(name), "voyage");
    }
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept");
    // The user's permissions tell what this process may do, not the mode.
    EXPECT_EQ(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), QFile::ReadOwner);
    // Nothing was created outside, neither under the name "missing" nor within the linked folder.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"kept"});
}

} // namespace
} // namespace pelorin
