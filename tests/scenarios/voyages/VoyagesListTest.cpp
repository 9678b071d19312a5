/*
 * Drives the list of recorded voyages with simulated taps and keys, and checks its rows, its
 * dialogs, the saved data and the exported route files. Each test has its own temporary folder,
 * service and session. Voyages are added straight to the model and then picked, renamed, deleted
 * or exported by way of the screen. Calling launch again starts the app anew on the same folder,
 * which shows what was saved. Taps are followed by a pause in device time, so that the screen can
 * settle before the next check.
 */
#include "drive/Session.h"
#include "platform/Database.h"
#include "service/Service.h"
#include "support/ChildProcess.h"
#include "support/Testing.h"

#include <QDir>
#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

namespace pelorin {
namespace {

VoyagePoint point(double lat, double lon, double speed, const QString &timeUTC)
{
    return {{.lat = lat, .lon = lon, .timeUTC = timeUTC, .speed = speed}};
}

class VoyagesListTest : public testing::Test
{
protected:
    VoyagesListTest() { launch(); }

    /// Kills the running app first, so only what was saved comes back.
    void launch()
    {
        session.emplace(drive::DriverOptions{.host = service.address(), .dataDir = folder.path()});
        wait(1s);
        tap("bClose"); // the set-up wizard
    }

    MyVoyages &voyages() { return session->app.reporting.voyages; }
    QString dialog() const { return session->app.dialogs.view.pos(); }
    View view(const QString &path) const { return session->hand.find("messageClip." + path); }
    void wait(Millis time = 450ms) { session->device.wait(time); }

    void record(const QStringList &names)
    {
        for (const QString &name : names)
            voyages().add({.vname = name});
    }

    void openList()
    {
        session->app.reporting.voyagesList.showMyVoyages();
        wait();
    }

    void tap(const QString &path, Millis pause = 450ms)
    {
        EXPECT_TRUE(session->hand.tap("messageClip." + path)) << qPrintable(path);
        wait(pause);
    }

    void exportSelected()
    {
        openList();
        tap("bExport");
        tap("bGPX");
    }

    void startReporting()
    {
        // The signal goes out while isvesksending is still false; the flag follows it.
        emit session->app.reporting.state.aboutToStart();
        session->app.reporting.state.isvesksending = true;
    }

    QStringList rows() const
    {
        QStringList names;
        for (const View &row : view("clipcontainer").children())
            names.append(row["line1"].text());
        return names;
    }

    QDir documents() const { return folder.filePath("documents"); }
    QStringList exported() const
    {
        // Hidden entries and folders are listed too, so a leftover temporary file would show up
        // when a test compares the whole list.
        return documents().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QByteArray contentOf(const QString &name) const
    {
        QFile file(documents().filePath(name));
        // A missing file reads as empty, so a lost export fails the comparison with the expected
        // text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// The file as an independent reader understands it, in another format.
    QString readBack(const QString &name, const QString &format) const
    {
        // The file goes in through standard input and the result comes back on standard output, so
        // nothing is added to the folder. The -r option asks for routes.
        ChildProcess gpsbabel("gpsbabel", {"-r", "-i", "gpx", "-f", "-", "-o", format, "-F", "-"},
                              contentOf(name));
        EXPECT_EQ(gpsbabel.finish(), 0) << qPrintable(gpsbabel.errors());
        return gpsbabel.output().remove(u'\r');
    }

    // The folder and the service are declared before the session, so they outlive it: members are
    // destroyed in reverse order.
    QTemporaryDir folder;
    standin::Service service;
    std::optional<drive::Session> session;
};

TEST_F(VoyagesListTest, ListsTheNewestFirstAndActsOnlyOnASelection)
{
    openList();
    EXPECT_TRUE(view("noVoyagesClip").isVisible());

    record({"A", "B"});
    // A nautical mile is 1.852 km, so a distance of 10 is 18.52 km and shows as 18.5 km.
    voyages().add({.vname = "C", .distance = 10});
    // Voyages count from 1, so 0 selects none, and the three buttons must then be dim and open
    // nothing.
    voyages().select(0);
    session->app.core.units.unitDistance = DistanceUnit::Kilometres;
    openList();
    EXPECT_EQ(rows(), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(view("clip1.line2").text(), "18.5 km");
    EXPECT_FALSE(view("noVoyagesClip").isVisible());
    for (const QString &button : QStringList{"bDelete", "bRename", "bExport"}) {
        EXPECT_EQ(view(button).opacity(), 0.5);
        tap(button);
        EXPECT_EQ(dialog(), "myVoyages");
    }

    // Rows run newest first and voyages oldest first: of three, row 3 is voyage 3 + 1 - 3 = 1.
    // Tapping two rows in turn shows that the second choice replaces the first.
    tap("clip1");
    tap("clip3");
    EXPECT_EQ(voyages().myVoyageSelected(), 1);
    EXPECT_TRUE(view("clip3.selectedClip").isVisible());
    EXPECT_FALSE(view("clip1.selectedClip").isVisible());
    EXPECT_EQ(view("bExport").opacity(), 1);

    session->hand.tap(QPointF(540, 100));
    wait();
    EXPECT_EQ(dialog(), "off");
}

TEST_F(VoyagesListTest, ALongListOpensAtItsSelectionAndScrollsToAnyRow)
{
    for (int number = 1; number <= 130; ++number)
        record({QString::number(number)});
    // Voyage 90 of 130 is in row 130 + 1 - 90 = 41, which must be at the top when the list opens.
    voyages().select(90);
    openList();
    EXPECT_NEAR(view("clip41").surfaceRect().top(), view("listClip").surfaceRect().top(), 1);
    EXPECT_EQ(view("clip41.line1").text(), "90");

    tap("clip130");
    EXPECT_EQ(voyages().myVoyageSelected(), 1);
    EXPECT_EQ(view("clip130.line1").text(), "1");
}

TEST_F(VoyagesListTest, RenamesAtOKUnlessTheNameIsEmpty)
{
    record({"A", "B"});
    openList();
    // No row was tapped: the voyage added last is already selected, so Rename opens with B.
    tap("bRename");
    EXPECT_EQ(view("stFleetName").text(), "B");
    session->hand.type("");
    tap("bOK");
    EXPECT_EQ(rows(), (QStringList{"B", "A"}));

    tap("bRename");
    // The blanks around the name are kept, and the Return key doesn't confirm: the dialog stays
    // until OK.
    session->hand.type(" Hydra ");
    session->hand.pressKey(Qt::Key_Return);
    wait();
    EXPECT_EQ(dialog(), "renamevoyage");
    tap("bOK");
    launch();
    EXPECT_EQ(voyages().myVoyageSelected(), 2);
    EXPECT_EQ(voyages().voyage(2)->vname, " Hydra ");
}

TEST_F(VoyagesListTest, DeletesOnlyWhenConfirmed)
{
    record({"A", "B", "C"});
    openList();
    tap("clip2");
    // The list and its question both have a bDelete: the first tap asks, and the second confirms.
    // After Cancel it therefore takes two taps to delete B.
    tap("bDelete");
    EXPECT_EQ(view("messageText").text(), "Delete B?");
    tap("bCancel");
    tap("bDelete");
    tap("bDelete");
    EXPECT_EQ(view("bDelete").opacity(), 0.5);

    launch();
    openList();
    EXPECT_EQ(rows(), (QStringList{"C", "A"}));
}

TEST_F(VoyagesListTest, AStartOfReportingEndsTheReviewAtAnyMoment)
{
    record({"A"});
    // Each entry takes the review to a different point before reporting starts. The last three
    // allow 100 ms after the final tap instead of 450, so the start comes soon after a confirmed
    // rename, deletion or export, and the voyage must still be there as A.
    const std::function<void()> moments[] = {
        [] {},
        [this] { session->app.reporting.voyagesList.showMyVoyages(); },
        [this] { tap("bRename"), session->hand.type("B"), tap("bOK", 100ms); },
        [this] { tap("bDelete"), tap("bDelete", 100ms); },
        [this] { tap("bExport"), tap("bGPX", 100ms); },
    };
    for (const auto &reach : moments) {
        // The round before left this set, and the review is refused while it is, as the end of the
        // test shows.
        session->app.reporting.state.isvesksending = false;
        openList();
        reach();
        startReporting();
        wait();
        EXPECT_EQ(dialog(), "off");
        ASSERT_TRUE(voyages().selectedVoyage());
        EXPECT_EQ(voyages().selectedVoyage()->vname, "A");
    }
    openList();
    EXPECT_EQ(dialog(), "cannotReviewVoyage");
}

TEST_F(VoyagesListTest, ExportsARouteThatAnotherProgramReads)
{
    record({"Poros & back"});
    voyages().appendPoint(point(37.94512, -23.5, 5.3, "2024-05-01 09:30:00"), 5.3);
    // A speed that isn't a number and an empty time leave their elements out. The tiny latitude
    // must be written in plain decimals, without an exponent.
    voyages().appendPoint(point(-0.00001, 179, qQNaN(), ""), 5.3);
    // With a later voyage present, the export has to take the selected one and not the newest.
    record({"Later"});
    voyages().select(1);
    exportSelected();

    const QString name = "Pelorin_Poros & back.gpx";
    EXPECT_EQ(view("filename").text(), name);
    // Blanks between tags are dropped first, so the comparison doesn't depend on how the file is
    // indented.
    EXPECT_EQ(contentOf(name).simplified().replace("> <", "><"),
              R"(<?xml version="1.0" encoding="UTF-8"?>)"
              R"(<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Quendrix">)"
              R"(<metadata><name>vESK voyage</name></metadata><rte><name>Poros &amp; back</name>)"
              R"(<rtept lon="-23.5" lat="37.94512"><name>Position 1</name><speed>5.3</speed>)"
              R"(<time>2024-05-01T09:30:00Z</time></rtept>)"
              R"(<rtept lon="179" lat="-0.00001"><name>Position 2</name></rtept></rte></gpx>)");
    const QString table = readBack(name, "unicsv");
    EXPECT_TRUE(table.contains(R"(1,37.945120,-23.500000,"Position 1")")) << qPrintable(table);
    EXPECT_TRUE(table.contains(R"(2,-0.000010,179.000000,"Position 2")")) << qPrintable(table);

    tap("bOK");
    EXPECT_EQ(dialog(), "myVoyages");
}

TEST_F(VoyagesListTest, ExportsEveryPointThatCanBeReadAndNoneThatCannot)
{
    record({"A"});
    for (int number = 1; number <= 4; ++number)
        voyages().appendPoint(point(37, 20 + number, 5, "2024-05-01 09:30:00"), 5);
    // The points must be stored before their rows are spoilt, since the next launch reads them
    // from there.
    session->app.core.store.saveOptions();
    {
        Database file(QDir(folder.path()).filePath("veskapp.sqlite"));
        // One row gets JSON that breaks off, the other valid JSON with values of the wrong kind.
        file.run("UPDATE entries SET entry = '[{\"lat\":' WHERE number = 2");
        file.run("UPDATE entries SET entry = '[{\"lat\":\"north\",\"lon\":null}]' WHERE number = 3");
    }
    launch();
    voyages().select(1);
    exportSelected();

    ASSERT_EQ(dialog(), "veskExportOK");
    const QByteArray route = contentOf("Pelorin_A.gpx").simplified().replace("> <", "><");
    // The first and fourth points remain and are numbered without a gap, so the one at longitude
    // 24 becomes Position 2.
    EXPECT_EQ(route.count("<rtept"), 2) << route.constData();
    EXPECT_TRUE(route.contains(R"(<rtept lon="21" lat="37"><name>Position 1</name>)")) << route.constData();
    EXPECT_TRUE(route.contains(R"(<rtept lon="24" lat="37"><name>Position 2</name>)")) << route.constData();
}

TEST_F(VoyagesListTest, AnyNameGivesAReadableFileInTheDocumentsFolder)
{
    // The names try path separators, dots alone, characters that XML 1.0 forbids, and 300 letters
    // that take 600 bytes in UTF-8, where Linux file systems commonly allow 255 for a file name.
    // The route inside keeps the name, less the forbidden characters.
    const std::pair<QString, QString> namesAndRoutes[] = {
        {"/../../up\\..", "/../../up\\.."},
        {"..", ".."},
        {QString("a") + QChar(0) + "\x01\x1b" + QChar(0xFFFF) + "b</name>", "ab&lt;/name&gt;"},
        {QString(300, u'Ω'), QString(300, u'Ω')},
    };
    for (const auto &[vname, route] : namesAndRoutes) {
        record({vname});
        exportSelected();
        ASSERT_EQ(dialog(), "veskExportOK") << qPrintable(route);
        const QString name = view("filename").text();
        EXPECT_TRUE(exported().contains(name) && name.endsWith(".gpx")) << qPrintable(name);
        EXPECT_TRUE(readBack(name, "gpx").contains("<name>" + route + "</name>")) << qPrintable(route);
    }
}

TEST_F(VoyagesListTest, AFailedExportKeepsTheEarlierFileAndTheNextReplacesIt)
{
    const QString name = "Pelorin_A.gpx";
    record({"A"});
    exportSelected();
    const QByteArray earlier = contentOf(name);
    voyages().appendPoint(point(37, 23, 5, "2024-05-01 09:30:00"), 5);
    openList();
    tap("bExport");
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        // Just the soft limit drops to 100 bytes. An ordinary process can't raise a lowered hard
        // limit again, and the guard has to restore the usual size.
        const rlimit nearlyFull{100, usual.rlim_max};
        // By default this signal ends the process when a write passes the limit; once it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        tap("bGPX");
    }
    EXPECT_EQ(dialog(), "veskExportVoyage");
    EXPECT_EQ(contentOf(name), earlier);

    tap("bGPX");
    EXPECT_TRUE(contentOf(name).contains("Position 1"));
    // One name in the whole listing shows that the retry replaced the file and that the failed
    // export left nothing beside it.
    EXPECT_EQ(exported(), QStringList{name});
}

TEST_F(VoyagesListTest, ExportsOnlyOnceTheFolderIsAllowed)
{
    // A reference into the running session, so the answer can be changed later in the test. A new
    // launch would leave it dangling.
    auto &storage = session->device.permissions.scripts[Permission::Storage];
    record({"A"});
    storage = {PermissionStatus::Undecided, PermissionStatus::Denied};
    exportSelected();
    EXPECT_EQ(dialog(), "veskExportVoyage");
    EXPECT_EQ(exported(), QStringList());

    storage.answer = PermissionStatus::Granted;
    tap("bGPX");
    EXPECT_EQ(dialog(), "veskExportOK");
}

} // namespace
} // namespace pelorin
