/*
 * Puts the store through launches, saves, damage and kills on real files in a temporary folder.
 * relaunch() builds a new Storage and loads it, record() commits numbered entries together with
 * their count, and expectJournal() checks that head, size and numbering agree, so a lost, doubled
 * or reordered entry shows. The damaging tests change the file from outside, as raw bytes or
 * through a second Database, and then look at what the next launch or save makes of it. Some of
 * them rely on pages of 4096 bytes and on which page holds which table or index.
 */
#include "platform/Storage.h"
#include "platform/Database.h"
#include "support/Testing.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelorin {
namespace {

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

/// How many bytes this thread has read and written so far.
qint64 bytesMoved()
{
    // The kernel's text starts "rchar: N wchar: M", so after the split words 1 and 3 are the two
    // counts. They cover what passed through read and write calls, including reads that the page
    // cache answered.
    const QList<QByteArray> words = contentsOf("/proc/thread-self/io").simplified().split(' ');
    return words.value(1).toLongLong() + words.value(3).toLongLong();
}

class StorageTest : public testing::Test
{
protected:
    StorageTest() { relaunch(); }

    void relaunch()
    {
        storage.emplace(folder.filePath("data"), Storage::Durability::Kill);
        storage->load();
    }

    /// Numbers the newest journal's entries from 0, and keeps their count in its head and in an option.
    bool record(int entries)
    {
        if (storage->journals().isEmpty())
            storage->addJournal({});
        const auto &[id, head, isHeadLost, isHeadless, isCopy] = storage->journals().last();
        // Numbering goes on from the head: with a count of 3, two more entries get the numbers 3
        // and 4 and the count becomes 5. A head without a count starts at 0.
        int count = head.value("count").toInt();
        while (entries-- > 0)
            storage->append(id, {{"number", count++}});
        // The count goes into the same commit as the entries, so a commit that was kept only in
        // part leaves the two at odds, which expectJournal() detects.
        storage->setHead(id, {{"count", count}});
        storage->setOption("count", count);
        return storage->commit();
    }

    void expectJournal(qsizetype index, int count)
    {
        // The bound is checked before at() is used. A failed ASSERT leaves only this helper, and
        // the calling test runs on.
        ASSERT_LT(index, storage->journals().size());
        const auto &[id, head, isHeadLost, isHeadless, isCopy] = storage->journals().at(index);
        const QList<QJsonObject> entries = storage->entries(id).value();
        EXPECT_EQ(head.value("count").toInt(), count);
        ASSERT_EQ(entries.size(), count);
        for (int number = 0; number < count; ++number)
            ASSERT_EQ(entries.at(number).value("number").toInt(), number);
    }

    QByteArray overwriteFile(const QByteArray &contents)
    {
        QFile file(storage->filePath());
        // WriteOnly truncates, so shorter contents leave no tail of the old file. The bytes are
        // handed back for comparison with the copy that is set aside.
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(contents);
        return contents;
    }

    QTemporaryDir folder;
    std::optional<Storage> storage;
};

TEST_F(StorageTest, IsMadeByTheFirstCommitForItsOwnerAlone)
{
    // Neither building the store nor loading it makes the file.
    EXPECT_FALSE(QFile::exists(storage->filePath()));
    ASSERT_TRUE(record(3));
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(storage->filePath()) & others);
    EXPECT_FALSE(QFile::permissions(folder.filePath("data")) & others);
    relaunch();
    expectJournal(0, 3);
}

TEST_F(StorageTest, MovesAFileThatCannotBeReadAsideUntouchedAndKeepsWhatItYields)
{
    storage->setOption("kept", "yes");
    // The 500 entries spread the file over several pages, so its first half still begins like a
    // database but lacks pages that its header counts.
    record(500);
    const QByteArray whole = contentsOf(storage->filePath());
    // The second round finds ".damaged" taken by the first and must choose a new name, so an
    // earlier copy is never replaced.
    const std::pair<QString, QByteArray> unreadable[] = {
        {".damaged", "not a database"},
        {".damaged-2", whole.left(whole.size() / 2)},
    };
    for (const auto &[suffix, damaged] : unreadable) {
        overwriteFile(damaged);
        relaunch();
        EXPECT_TRUE(storage->option("kept").isUndefined());
        EXPECT_TRUE(record(2));
        relaunch();
        expectJournal(0, 2);
        EXPECT_EQ(contentsOf(storage->filePath() + suffix), damaged);
    }

    // The third page holds the heads; the options and the entries stand elsewhere.
    constexpr qsizetype page = 4096;
    // Zeroes bytes 8192 to 12287 in a copy of the file, leaving the other pages as they were.
    const QByteArray headsLost =
        overwriteFile(QByteArray(whole).replace(2 * page, page, QByteArray(page, 0)));
    relaunch();
    storage->setOption("count", 0);
    EXPECT_TRUE(storage->commit());
    relaunch();
    EXPECT_EQ(contentsOf(storage->filePath() + ".damaged-3"), headsLost);
    EXPECT_EQ(storage->option("kept").toString(), "yes");
    ASSERT_EQ(storage->journals().size(), 1);
    EXPECT_TRUE(storage->journals().first().isHeadLost);
    // The count went with the head. Without this line expectJournal() would compare 500 with 0,
    // although the entries are all there.
    storage->setHead(storage->journals().first().id, {{"count", 500}});
    expectJournal(0, 500);
}

TEST_F(StorageTest, AValueThatCannotBeReadCostsThatValueAlone)
{
    // lostHead is the index of the journal expected to report a lost head, with -1 for none.
    // firstEntries is how many of the first journal's three entries can still be read.
    struct Case {
        const char *damage;
        QStringList lostOptions;
        qsizetype lostHead = -1;
        int firstEntries = 3;
    };
    // Each statement leaves a sound database with a bad value, row or table in it. That is why no
    // case may set the file aside, and why the second journal keeps its four entries throughout.
    const Case cases[] = {
        {"UPDATE options SET value = '{\"knots\"]' WHERE key = 'unit'", {"unit"}},
        {"UPDATE options SET value = NULL WHERE key = 'unit'", {"unit"}},
        {"UPDATE options SET value = x'00ff' WHERE key = 'unit'", {"unit"}},
        {"DROP TABLE options", {"unit", "count"}},
        {"UPDATE journals SET head = '[{\"count\":' WHERE position = 1", {}, 0},
        {"UPDATE journals SET head = '[5]' WHERE position = 1", {}, 0},
        {"UPDATE journals SET head = NULL WHERE position = 1", {}, 0},
        // Its entries have no head then, and come after the others.
        {"DELETE FROM journals WHERE position = 1", {}, 1},
        {"UPDATE entries SET entry = '[{\"number\"' WHERE number = 2 AND journal = (SELECT id FROM journals "
         "WHERE position = 1)",
         {},
         -1,
         2},
        {"UPDATE entries SET entry = '[[1]]' WHERE number = 2 AND journal = (SELECT id FROM journals WHERE "
         "position = 1)",
         {},
         -1,
         2},
        {"UPDATE entries SET entry = 7 WHERE number = 2 AND journal = (SELECT id FROM journals WHERE "
         "position = 1)",
         {},
         -1,
         2},
    };
    for (const Case &damage : cases) {
        SCOPED_TRACE(damage.damage);
        storage->clear();
        storage->setOption("unit", "knots");
        record(3);
        storage->addJournal({});
        record(4);
        // The temporary Database is closed at the end of this statement, before the store is
        // launched on the changed file.
        Database(storage->filePath()).run(QString::fromLatin1(damage.damage));
        relaunch();

        EXPECT_TRUE(QDir(folder.filePath("data")).entryList({"*.damaged*"}).isEmpty());
        for (const QString &key : QStringList{"unit", "count"})
            EXPECT_EQ(storage->option(key).isUndefined(), damage.lostOptions.contains(key))
                << qPrintable(key);
        ASSERT_EQ(storage->journals().size(), 2);
        for (qsizetype index = 0; index < 2; ++index) {
            const Storage::Journal journal = storage->journals().at(index);
            EXPECT_EQ(journal.isHeadLost, index == damage.lostHead) << index;
            // With its row deleted, the journal of three entries moves behind the other: lostHead
            // is 1, so index 1 should hold the three and index 0 the four.
            const bool isFirst = damage.lostHead == 1 ? index == 1 : index == 0;
            EXPECT_EQ(storage->entries(journal.id)->size(), isFirst ? damage.firstEntries : 4) << index;
        }
        // Removes the file and anything beside it, then launches on the empty folder, so that no
        // case inherits from the one before.
        QDir(folder.filePath("data")).removeRecursively();
        relaunch();
    }
}

TEST_F(StorageTest, AHeadIsNeverWrittenOverAnotherWhoseIdTheIndexStillHolds)
{
    record(3);
    storage->addJournal({});
    record(4);
    const QString first = storage->journals().at(0).id;
    int root = 0;
    Database(storage->filePath())
        .run("SELECT rootpage FROM sqlite_schema WHERE name = 'journals'", {},
             [&](const QSqlQuery &row) { root = row.value(0).toInt(); });
    // A byte of the first head's id changes in its row, but not in the index.
    constexpr qsizetype page = 4096;
    QByteArray contents = contentsOf(storage->filePath());
    // SQLite counts pages from 1, so a root page of 3 would span bytes 8192 to 12287. Searching
    // from its start and checking the hit against its end makes sure that the table's row is
    // changed, and not the same id in the index or among the entries.
    const qsizetype at = contents.indexOf(first.toLatin1(), (root - 1) * page);
    ASSERT_TRUE(at >= 0 && at < root * page);
    // A '0' becomes '1' and anything else becomes '0', so the byte always changes while the length
    // of the row stays the same.
    contents[at] = contents[at] == '0' ? '1' : '0';
    overwriteFile(contents);
    relaunch();
    // The three are the first row under its altered id, the second journal, and the first one's
    // entries, whose id no row carries any more.
    ASSERT_EQ(storage->journals().size(), 3);
    EXPECT_TRUE(storage->journals().at(2).isHeadless);
    // The stale index still leads from this id to the altered row. A save that trusted it would
    // put "recovered" on journal 0; the checks below want it on a row of its own.
    storage->setHead(first, {{"count", 3}, {"recovered", true}});
    ASSERT_TRUE(storage->commit());

    relaunch();
    ASSERT_EQ(storage->journals().size(), 3);
    EXPECT_FALSE(storage->journals().at(0).head.contains("recovered"));
    EXPECT_EQ(storage->journals().at(0).head.value("count").toInt(), 3);
    EXPECT_EQ(storage->journals().at(2).id, first);
    EXPECT_TRUE(storage->journals().at(2).head.value("recovered").toBool());
    EXPECT_EQ(storage->entries(first)->size(), 3);
    expectJournal(1, 4);
}

TEST_F(StorageTest, AnIdThatIsNoUtf8IsAJournalOfItsOwn)
{
    // Erased flash reads as 0xff; 0xf0 to 0xf5 and 0xe1 lead sequences that the next byte breaks.
    for (const char stray : {'\xff', '\xf0', '\xf5', '\xe1'}) {
        SCOPED_TRACE(int(uchar(stray)));
        storage->clear();
        record(3);
        storage->addJournal({});
        record(4);
        {
            Database file(storage->filePath());
            const QByteArray first = storage->journals().at(0).id.toLatin1();
            // The id keeps its length, but its sixth byte now makes it invalid as UTF-8.
            const QByteArray strange = QByteArray(first).replace(5, 1, QByteArray(1, stray));
            // A byte array is bound as a blob. The cast stores the same bytes as text, the type
            // that the ids have.
            for (const char *table : {"UPDATE journals SET id = CAST(? AS TEXT) WHERE id = ?",
                                      "UPDATE entries SET journal = CAST(? AS TEXT) WHERE journal = ?"})
                file.run(QString::fromLatin1(table), {strange, first});
            // Two more that differ from it only in bytes that are no UTF-8, without a head.
            for (const QByteArray &other : {QByteArray(strange).replace(5, 1, "\xfe"), QByteArray("01\xff")})
                file.run("INSERT INTO entries VALUES (CAST(? AS TEXT), 1, '[{\"number\":0}]')", {other});
        }
        relaunch();
        ASSERT_EQ(storage->journals().size(), 4);
        expectJournal(0, 3);
        expectJournal(1, 4);
        for (qsizetype index : {2, 3}) {
            const QString id = storage->journals().at(index).id;
            EXPECT_TRUE(storage->journals().at(index).isHeadless);
            EXPECT_EQ(storage->entries(id)->size(), 1);
            // The head is set under the id that the store itself reported, so this works only if
            // that id leads back to the exact odd bytes in the file.
            storage->setHead(id, {{"count", 1}});
        }
        // Goes to the newest journal, at index 3: its count of 1 grows to 3 with the numbers 1 and
        // 2, while index 2 stays at 1.
        EXPECT_TRUE(record(2));
        relaunch();
        ASSERT_EQ(storage->journals().size(), 4);
        expectJournal(1, 4);
        for (qsizetype index : {2, 3})
            expectJournal(index, index == 3 ? 3 : 1);
        expectJournal(0, 3);
    }
}

TEST_F(StorageTest, AnotherProgramsFileIsMovedAsideUntouchedAndNothingIsWrittenIntoIt)
{
    // Its write-ahead log or its rollback journal beside the store, or the file in its place.
    for (const QString &suffix : QStringList{"-wal", "-journal", ""}) {
        SCOPED_TRACE(suffix.toStdString());
        storage->clear();
        record(3);
        const QString store = storage->filePath();
        // Closes the store before another program's file is put beside it or in its place.
        storage.reset();
        const QString other = folder.filePath("other.sqlite");
        QFile::remove(other);
        {
            Database database(other);
            // Without a sync, a rollback journal is whole as soon as it is written.
            database.run(suffix == u"-wal" ? QStringLiteral("PRAGMA journal_mode = WAL")
                                           : QStringLiteral("PRAGMA synchronous = OFF"),
                         {}, [](const QSqlQuery &) {});
            database.run("CREATE TABLE photos (name TEXT)");
            database.run("INSERT INTO photos VALUES ('harbour')");
            if (suffix == u"-journal") {
                database.run("BEGIN");
                database.run("UPDATE photos SET name = 'quay'");
                database.run("CREATE TABLE albums (name TEXT)");
            }
            // A log is copied while it is open, since closing writes it into its file, and a journal while
            // its change is under way.
            if (!suffix.isEmpty()) {
                ASSERT_TRUE(QFile::copy(other + suffix, store + suffix));
            }
            // The copy was taken while the change was open. Undoing it now leaves the other
            // database as it was, with only the copied journal telling of the change.
            if (suffix == u"-journal")
                database.run("ROLLBACK");
        }
        if (suffix.isEmpty()) {
            ASSERT_TRUE(QFile::remove(store) && QFile::copy(other, store));
        }
        // These are the bytes as the launch will find them. For the empty suffix both names mean
        // the same file.
        const QByteArray file = contentsOf(store);
        const QByteArray companion = contentsOf(store + suffix);
        relaunch();
        EXPECT_TRUE(storage->journals().isEmpty());
        // Even where only the companion is foreign, the store's file goes aside together with it,
        // under matching names, so the three recorded entries do not load.
        EXPECT_TRUE(storage->option("count").isUndefined());
        EXPECT_TRUE(contentsOf(store + ".damaged") == file);
        EXPECT_TRUE(contentsOf(store + ".damaged" + suffix) == companion);
        EXPECT_TRUE(record(1));
        relaunch();
        expectJournal(0, 1);
        // Checked again after a save and a launch, since the new store must not write into the
        // file set aside either.
        EXPECT_TRUE(contentsOf(store + ".damaged") == file);
        QDir(folder.filePath("data")).removeRecursively();
        relaunch();
    }
}

TEST_F(StorageTest, CarriesOnInANewFileWhenASaveMeetsDamage)
{
    storage->setOption("unchanged", "kept");
    record(3);
    // Only writing a journal's head needs the index of their ids, which is the file's fourth page.
    constexpr qsizetype page = 4096;
    // Fills bytes 12288 to 16383, which a launch does not need, so the damage first shows in the
    // commit below.
    const QByteArray damaged =
        overwriteFile(contentsOf(storage->filePath()).replace(3 * page, page, QByteArray(page, 'x')));
    relaunch();
    // The save has to succeed in spite of the damage. It carries over the three old entries with
    // the new one, and the option that nobody has touched since the launch.
    EXPECT_TRUE(record(1));
    relaunch();
    expectJournal(0, 4);
    EXPECT_EQ(storage->option("unchanged").toString(), "kept");
    EXPECT_EQ(contentsOf(storage->filePath() + ".damaged"), damaged);
}

TEST_F(StorageTest, LockedAtLaunchKeepsItsOptionsAndStillGainsNewJournals)
{
    record(3);
    {
        Database otherProgram(storage->filePath());
        // The lock lasts until otherProgram is closed at the end of the block, so both the launch
        // and the first save run into it.
        otherProgram.run("BEGIN EXCLUSIVE");
        relaunch();
        EXPECT_FALSE(record(1));
    }
    // The refused entry is still held in the new journal that record() began, so this commit
    // writes two entries, numbered 0 and 1.
    EXPECT_TRUE(record(1));
    relaunch();
    // record() has set this option to 1 and then to 2 meanwhile. The stored 3 wins, because a
    // launch that could not read the options must not replace them.
    EXPECT_EQ(storage->option("count").toInt(), 3);
    expectJournal(0, 3);
    expectJournal(1, 2);
}

TEST_F(StorageTest, OutOfReachAtLaunchIsNotTakenForEmpty)
{
    record(3);
    // Moving the folder away makes the store's path vanish for the launch, as an unmounted disk
    // would.
    ASSERT_TRUE(QDir(folder.path()).rename("data", "unmounted"));
    relaunch();
    ASSERT_TRUE(QDir(folder.path()).rename("unmounted", "data"));
    // With the folder back, the new journal joins the stored one as the second instead of taking
    // its place.
    record(1);
    relaunch();
    EXPECT_EQ(storage->option("count").toInt(), 3);
    expectJournal(1, 1);
}

TEST_F(StorageTest, WritesLaterWhatAFullDiskRefused)
{
    record(3);
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The guard copies the limit before it is lowered below, so it puts back the original one
        // on every way out of the block.
        const auto restore = qScopeGuard([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The file may not grow beyond its present size. Only the soft limit is lowered, which a
        // process may raise again without privileges.
        limit.rlim_cur = QFileInfo(storage->filePath()).size();
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(record(500));
    }
    // The commit failed, yet the store still answers with all 3 + 500 entries.
    expectJournal(0, 503);
    // Writes the 500 refused entries along with this one, which makes 504.
    EXPECT_TRUE(record(1));
    relaunch();
    expectJournal(0, 504);
}

TEST_F(StorageTest, IsReadInAReadOnlyFolderAndWrittenOnceThatEnds)
{
    record(3);
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                          | QFile::ReadOther | QFile::ExeOther;
    // Reading is allowed to group and others as well, since under root the launch below runs as
    // another user.
    for (const QString &path : {folder.path(), folder.filePath("data"), storage->filePath()})
        QFile::setPermissions(path, readable);
    // No permission stops root.
    constexpr uid_t nobody = 65534;
    const uid_t user = geteuid();
    // For any user but root this sets the id that is already in force and changes nothing.
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);
    relaunch();
    EXPECT_FALSE(record(1));
    // Has to come before the permissions are given back, which only the owner or root may do.
    ASSERT_EQ(seteuid(user), 0);

    for (const QString &path : {folder.path(), folder.filePath("data"), storage->filePath()})
        QFile::setPermissions(path, readable | QFile::WriteOwner);
    // The entry refused above is written with this one: 3 + 1 + 1 = 5.
    EXPECT_TRUE(record(1));
    relaunch();
    expectJournal(0, 5);
}

TEST_F(StorageTest, HoldsEveryCommitWholeAfterAKill)
{
    record(1);
    for (int round = 0; round < 40; ++round) {
        const int before = storage->option("count").toInt();
        // An SQLite connection must not be carried across a fork, so the store is closed first and
        // each process opens its own.
        storage.reset();
        int commits[2];
        ASSERT_EQ(pipe(commits), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            relaunch();
            // The mark is sent only after commit() has returned true, so each byte in the pipe
            // stands for a finished commit.
            while (record(1) && write(commits[1], ".", 1) == 1) {
            }
            // Leaves without running the destructors and exit handlers that the child shares with
            // the test process.
            _exit(EXIT_FAILURE);
        }
        // While the parent held this end open, the reading loop below would never see the end of
        // the pipe.
        close(commits[1]);
        char mark = 0;
        EXPECT_EQ(read(commits[0], &mark, 1), 1);
        // Moves the kill from 0 to 3783 microseconds after the first mark, so that the rounds hit
        // different moments of a commit.
        usleep(round * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int committed = 1;
        while (read(commits[0], &mark, 1) == 1)
            ++committed;
        close(commits[0]);

        relaunch();
        // At least, not exactly: the child may die after a commit but before its mark.
        EXPECT_GE(storage->option("count").toInt(), before + committed);
        expectJournal(0, storage->option("count").toInt());
    }
}

TEST_F(StorageTest, LaunchAndSaveDoNotTouchTheStoredEntries)
{
    // Measures one launch and one save of a single entry, with whatever the store holds at the
    // time.
    const auto cost = [this] {
        const qint64 before = bytesMoved();
        relaunch();
        record(1);
        return bytesMoved() - before;
    };
    record(1);
    const qint64 withFew = cost();
    record(20'000);
    // Allows half as much again: if 40,000 bytes were moved with few entries, it must stay below
    // 60,000 with 20,000 more.
    EXPECT_LT(cost(), withFew * 3 / 2);
}

} // namespace
} // namespace pelorin
