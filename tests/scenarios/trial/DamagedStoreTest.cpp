// The store damaged in each of its files, tables and values in turn: every launch ends soon and keeps all
// that can still be read, and the app goes on sailing, recording and saving.

#include "Trial.h"
#include "app/AppMain.h"
#include "platform/Database.h"
#include "support/Sailing.h"

#include <QDir>
#include <QJsonDocument>
#include <QSqlQuery>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace pelorin {
namespace {

// The name of a voyage whose own name cannot be read. Comparisons go by this beginning alone, see
// shown().
const QString recovered = "Recovered voyage";
/// Many times what a launch takes, even under the sanitizers: only a launch that hangs or spins reaches it.
constexpr std::chrono::seconds hangBound{5};

/// The options that the app derives from another when that one is missing.
const QHash<QString, QStringList> derived{
    {"lat", {"lon"}},
    {"lon", {"lat"}},
    {"buttonsScale", {"buttonsScaleAR", "objectsScale"}},
    {"objectsScale", {"buttonsScaleAR", "buttonsScale"}},
    {"myVesselsList", {"myVesselSelected"}},
};

/// A voyage as the user finds it: its name, the number of its points, and the number that the list gives.
struct Shown {
    QString name;
    qsizetype points = 0;
    // Taken from the head, so it can differ from points: if a flipped bit turns a count of 36 into
    // 37, points stays 36 and listed becomes 37.
    qsizetype listed = 0;

    // Compares name, points and listed, so comparing two lists checks the order of the voyages as
    // well as their contents.
    bool operator==(const Shown &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shown.
// The name is cut because one of the damages makes it a million characters long.
void PrintTo(const Shown &shown, std::ostream *out)
{
    *out << '{' << shown.name.left(40).toStdString() << ", " << shown.points << ", " << shown.listed << '}';
}

/// Ends the run where a launch has not ended within hangBound, since a launch that hangs never returns to
/// fail its test.
class HangGuard
{
public:
    // The text is converted and moved into the thread's closure, so the thread does not depend on
    // the caller's string.
    explicit HangGuard(const QString &what)
        : thread_([this, what = what.left(200).toStdString()] {
            std::unique_lock lock(mutex_);
            // The predicate covers a launch that ends before the thread starts to wait, as well as
            // spurious wake-ups. The result is false only when the time is up and isEnded_ is
            // still unset.
            if (!ended_.wait_for(lock, hangBound, [this] { return isEnded_; })) {
                std::fprintf(stderr, "A launch did not end within %lld s: %s\n", qlonglong(hangBound.count()),
                             what.c_str());
                // Ends the process without running destructors or exit handlers, which could
                // themselves wait for the launch that hangs.
                std::_Exit(EXIT_FAILURE);
            }
        })
    {}

    ~HangGuard()
    {
        {
            // The lock is released at the end of this block, before the join. Held any longer, it
            // would keep the thread from leaving its wait, and the join would never return.
            const std::lock_guard lock(mutex_);
            isEnded_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    // The thread holds a pointer to this object, so a copied or moved guard would leave it
    // watching the wrong one.
    Q_DISABLE_COPY_MOVE(HangGuard)

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool isEnded_ = false;
    // Declared last, because members are initialized in the order of their declaration and the
    // thread uses the mutex, the condition and the flag at once.
    std::thread thread_;
};

// Reads a stored value, which is wrapped in an array of one: [5] gives 5, while {5], [1,2] and
// NULL give nothing.
std::optional<QJsonValue> valueOf(const QVariant &text)
{
    const QJsonArray wrapped = QJsonDocument::fromJson(text.toByteArray()).array();
    return wrapped.size() == 1 ? std::optional(wrapped.first()) : std::nullopt;
}

/// The number of points that a head gives, where its totals are such as a voyage can have.
std::optional<qsizetype> listedIn(const QJsonObject &head)
{
    // One total of the wrong kind rejects the head's count too, even if the count itself is sound;
    // the caller then lists the points that it finds.
    for (const char *key : {"distance", "duration", "sumspeed", "maxspeed", "pointCount"}) {
        if (!head[QLatin1String(key)].isDouble())
            return {};
    }
    const double count = head["pointCount"].toDouble();
    // The range is checked before the conversion, since converting a double such as 1e300 to an
    // integer type that cannot hold it is undefined. 2147483648 is one more than an int holds and
    // is refused, as are fractions and a distance of -12.5.
    if (count < 0 || count > std::numeric_limits<int>::max() || count != std::floor(count)
        || head["distance"].toDouble() < 0)
        return {};
    return qsizetype(count);
}

bool isPoint(const QVariant &text)
{
    // Text that cannot be read becomes an empty object, whose missing fields are no doubles, so it
    // is no point. The bounds are inclusive: a latitude of 90 passes and 91 does not.
    const QJsonObject point = valueOf(text).value_or(QJsonValue()).toObject();
    return point["lat"].isDouble() && point["lon"].isDouble() && std::abs(point["lat"].toDouble()) <= 90
           && std::abs(point["lon"].toDouble()) <= 180;
}

// A missing file reads as empty, so two companions that both do not exist compare equal.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

/// What a store holds that can be read, found by plain queries of a copy of it, its ids taken as the bytes
/// that it holds. A voyage's points are those that a look-up of its journal finds: in a damaged file, a walk
/// of the whole table can find entries that the look-up does not. Entries without a head hold a voyage only
/// when one of them is a point. A second head of an id is a voyage without points.
struct Readable {
    /// SQLite itself could not open or read some of it.
    bool isDamaged = false;
    /// It holds another program's tables, and none of the app's.
    bool isForeign = false;
    /// It is damaged, foreign, or holds heads of one id that its index cannot hold.
    bool mayBeMovedAside = false;
    /// The file as SQLite leaves it once read: a rollback journal beside it is played back into it.
    QByteArray asRead;
    // A key whose value cannot be read is left out. Looking it up gives an undefined value, which
    // differs from any that the undamaged store held.
    QJsonObject options;
    /// The voyages with a head in their order, then those whose head is missing.
    QList<Shown> voyages;
};

// Works on a copy because it changes the file: SQLite may play a journal back into it, and REINDEX
// below writes an index.
void readInto(Readable &found, const QString &copy)
{
    Database file(copy);
    // Rows handed over before an error stay in the result, so a table that breaks off halfway
    // still gives its first part. The error itself only sets isDamaged, and the next query goes
    // ahead.
    const auto read = [&](const QString &statement, const Database::RowReader &eachRow,
                          const QVariantList &values = {}) {
        try {
            file.run(statement, values, eachRow);
        } catch (const Database::Error &) {
            found.isDamaged = true;
        }
    };
    QSet<QString> tables;
    read("SELECT name FROM sqlite_schema WHERE type = 'table'",
         [&](const QSqlQuery &row) { tables.insert(row.value(0).toString()); });
    // A file without any tables is not foreign: an empty store is one that the app may fill.
    found.isForeign = !tables.isEmpty() && !tables.intersects({"options", "journals", "entries"});
    found.mayBeMovedAside = found.isForeign;
    if (tables.contains("options")) {
        read("SELECT key, value FROM options", [&](const QSqlQuery &row) {
            if (const auto value = valueOf(row.value(1)))
                found.options.insert(row.value(0).toString(), *value);
        });
    }
    // These three lists run parallel to the voyages found so far: one index means the same journal
    // in all four.
    QList<QByteArray> heads;
    QList<std::optional<qsizetype>> listed;
    QList<bool> isCopy;
    if (tables.contains("journals")) {
        // The id is read as a blob, because turning bytes that are no UTF-8 into a QString would
        // replace them, and two different ids could then look the same.
        read("SELECT CAST(id AS BLOB), head FROM journals ORDER BY position", [&](const QSqlQuery &row) {
            const QJsonObject head = valueOf(row.value(1)).value_or(QJsonValue()).toObject();
            // Must come before the id is added to heads, or every head would count as a copy of
            // itself.
            isCopy.append(heads.contains(row.value(0).toByteArray()));
            found.mayBeMovedAside = found.mayBeMovedAside || isCopy.last();
            heads.append(row.value(0).toByteArray());
            listed.append(listedIn(head));
            found.voyages.append({head["vname"].isString() ? head["vname"].toString() : recovered});
        });
    }
    QList<QByteArray> headless;
    if (tables.contains("entries")) {
        // Only text can be the id of a voyage here, so entries whose journal is NULL or a blob are
        // passed over.
        read("SELECT DISTINCT CAST(journal AS BLOB) FROM entries WHERE typeof(journal) = 'text' ORDER BY "
             "journal",
             [&](const QSqlQuery &row) {
                 if (!heads.contains(row.value(0).toByteArray()))
                     headless.append(row.value(0).toByteArray());
             });
    }
    const auto pointsOf = [&](const QByteArray &journal) {
        qsizetype points = 0;
        if (tables.contains("entries")) {
            // The bytes are cast back to text within SQLite, so the comparison never passes
            // through a QString. Each row adds 1 if it is a point and 0 if not.
            read("SELECT entry FROM entries WHERE journal = CAST(? AS TEXT) ORDER BY number",
                 [&](const QSqlQuery &row) { points += isPoint(row.value(0)); }, {journal});
        }
        return points;
    };
    for (qsizetype index = 0; index < heads.size(); ++index) {
        Shown &voyage = found.voyages[index];
        voyage.points = isCopy.at(index) ? 0 : pointsOf(heads.at(index));
        // A head whose totals make no sense lists what was counted: with a count of 'many' and 36
        // readable points, listed is 36.
        voyage.listed = isCopy.at(index) ? 0 : listed.at(index).value_or(voyage.points);
    }
    for (const QByteArray &journal : std::as_const(headless)) {
        if (const qsizetype points = pointsOf(journal); points > 0)
            found.voyages.append({recovered, points, points});
    }
    // An index of the voyages' ids that cannot be built anew is damage, that moves the file aside.
    if (tables.contains("journals")) {
        // Comes after all reading, since it may write to the copy. A sound table gives the single
        // row "ok"; otherwise the index is built anew, which fails on its UNIQUE constraint if two
        // heads share an id.
        try {
            QString verdict;
            file.run("PRAGMA integrity_check(journals)", {}, [&](const QSqlQuery &row) {
                // Keeps the first row alone, as the check may report several problems.
                verdict = verdict.isEmpty() ? row.value(0).toString() : verdict;
            });
            if (verdict != u"ok")
                file.run("REINDEX journals");
        } catch (const Database::Error &) {
            found.mayBeMovedAside = true;
        }
    }
}

// Gives what a launch can be expected to find in the store at path, without touching that store.
// Call it before the launch to learn what should survive, and after it to learn what did.
Readable readableIn(const QString &path, const QString &scratch)
{
    // A journal left from an earlier reading would otherwise be played into the new copy.
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    const QString copy = scratch + "/copy.sqlite";
    QFile::copy(path, copy);
    // SQLite finds a companion by the name of its database, so each is renamed along with the
    // copy. The -shm file is not needed, since SQLite rebuilds it from the log.
    for (const QString &suffix : QStringList{"-journal", "-wal"})
        QFile::copy(path + suffix, copy + suffix);

    Readable found;
    readInto(found, copy);
    found.mayBeMovedAside = found.mayBeMovedAside || found.isDamaged;
    // Read only after readInto has returned and its connection is gone, so that the file has its
    // final contents.
    found.asRead = contentsOf(copy);
    return found;
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // ASSERT_TRUE needs a function that returns void, and it ends this function alone: the caller
    // goes on after the failure.
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(contents);
}

struct Damage {
    QString what;
    // Runs long after the functions that build the list have returned, so it must capture by value
    // whatever it needs, apart from the fixture itself.
    std::function<void(const QString &path)> apply;
};

struct DamagedStoreTest : Sailing {
    // Seeded from the trial, so that a run with the same seed draws the same damages.
    trial::Dice dice{trial::seed()};
    QString file = options.dataDir + "/veskapp.sqlite";
    QString scratch = folder.filePath("scratch");
    /// The damage that the launch meets.
    QString tried;

    QList<Shown> shown()
    {
        QList<Shown> voyages;
        const MyVoyages &list = app().reporting.voyages;
        // Voyages are numbered from 1 in the app's list, not from 0.
        for (int number = 1; number <= list.myVoyagesList().size(); ++number) {
            // A recovered name may carry more after its common beginning, so it is cut down to
            // what readInto writes for such a voyage.
            const QString name = list.voyage(number)->vname;
            // Positions that cannot be had count as no points, so a lost track shows up as a
            // difference instead of stopping the test.
            voyages.append({name.startsWith(recovered) ? recovered : name,
                            list.positions(number).value_or(QList<VoyagePoint>()).size(),
                            list.voyage(number)->pointCount});
        }
        return voyages;
    }

    bool hasVessel()
    {
        const VesselRecord *vessel = app().reporting.vessels.selectedVessel();
        return vessel && vessel->sname == "ALBA";
    }

    // Also matches the companions, such as .damaged-wal and .damaged-journal.
    QStringList movedAside() const { return QDir(options.dataDir).entryList({"*.damaged*"}); }

    /// As Sailing's, and checks that the launch ended within hangBound.
    void launchReady()
    {
        // The inner block ends the guard as soon as the launch returns. The guard deals with a
        // launch that never returns, and the check below with one that returns too late.
        const trial::Stopwatch stopwatch;
        {
            const HangGuard guard(tried);
            Sailing::launchReady();
        }
        EXPECT_LT(stopwatch.seconds(), hangBound.count());
    }

    void relaunch()
    {
        // Measured like launchReady; tried still names the damage of the launch before, to which a
        // hang here is due as well.
        const trial::Stopwatch stopwatch;
        {
            const HangGuard guard(tried);
            Sailing::relaunch();
        }
        EXPECT_LT(stopwatch.seconds(), hangBound.count());
    }

    /// Sails from the same place each time, so that no voyage runs ashore.
    void sailAVoyage(Millis time)
    {
        position = standin::atSea;
        // A launch from a damaged store can leave a dialog or the drawer open in front of the
        // controls. The bound of 10 keeps the loop from running forever if going back closes
        // nothing.
        for (int backs = 0; backs < 10 && (dialog() != "off" || state("drawer") != ""); ++backs)
            back();
        startReporting();
        sail(time);
        tap("veskClip.bStop");
    }

    /// The first two columns of each row that \a statement finds in the file.
    QList<QVariantList> rowsOf(const QString &statement)
    {
        // The statement has to give two columns; one that needs a single column adds NULL, as
        // strayBytes does for the keys.
        QList<QVariantList> rows;
        Database(file).run(statement, {}, [&](const QSqlQuery &row) {
            rows.append({row.value(0), row.value(1)});
        });
        return rows;
    }

    static std::function<void(const QString &)> statement(const QString &sql, const QVariantList &values = {})
    {
        // The SQL and its values are copied into the closure. The connection lasts for this one
        // statement, so the change is complete before the test reads the file's bytes.
        return [sql, values](const QString &path) { Database(path).run(sql, values); };
    }

    /// Replaces one byte of \a bytes, or adds one to none, with one that is no UTF-8: erased flash, a byte
    /// that only continues a character, or one that leads a character that the next byte breaks.
    QByteArray strayed(QByteArray bytes, qsizetype from = 0, qsizetype to = -1)
    {
        static constexpr std::array strays{'\xff', '\xfe', '\xf0', '\xf5', '\xe1', '\xc3', '\x80', '\xbf'};
        to = to < 0 ? bytes.size() : to;
        // An empty range has no byte to replace, as with an empty name, so one is inserted there.
        if (to <= from)
            return bytes.insert(from, dice.pick(strays));
        // The dice include both of their bounds, hence the 1 taken from to.
        bytes[dice.between(int(from), int(to) - 1)] = dice.pick(strays);
        return bytes;
    }

    QList<Damage> strayBytes()
    {
        QList<Damage> damages;
        const QString byId = " = CAST(? AS TEXT)";
        for (const QVariantList &row : rowsOf("SELECT CAST(id AS BLOB), CAST(head AS BLOB) FROM journals")) {
            const QByteArray id = row.at(0).toByteArray();
            // Drawn once and used for the head and its entries alike, so the voyage stays whole
            // under an id that is no UTF-8.
            const QByteArray other = strayed(id);
            damages.append(
                {"journal " + QString::fromLatin1(id) + ": a byte of its id that is no UTF-8",
                 [=](const QString &path) {
                     Database file(path);
                     file.run("UPDATE journals SET id = CAST(? AS TEXT) WHERE id" + byId, {other, id});
                     file.run("UPDATE entries SET journal = CAST(? AS TEXT) WHERE journal" + byId,
                              {other, id});
                 }});
            // Here the head keeps its id, so one voyage falls apart into a head without points and
            // points without a head.
            damages.append(
                {"points of " + QString::fromLatin1(id) + ": under an id with a byte that is no UTF-8",
                 statement("UPDATE entries SET journal = CAST(? AS TEXT) WHERE journal" + byId,
                           {strayed(id), id})});
            const QByteArray head = row.at(1).toByteArray();
            // The searched text is 9 bytes long, so this is the first byte of the name. The range
            // ends at the next quote, which keeps the JSON around the name intact.
            const qsizetype name = head.indexOf("\"vname\":\"") + 9;
            damages.append({"head " + QString::fromLatin1(id) + ": a byte of its name that is no UTF-8",
                            statement("UPDATE journals SET head = CAST(? AS TEXT) WHERE id" + byId,
                                      {strayed(head, name, head.indexOf('"', name)), id})});
        }
        for (const QVariantList &row : rowsOf("SELECT CAST(key AS BLOB), NULL FROM options")) {
            const QByteArray key = row.at(0).toByteArray();
            damages.append({"option " + QString::fromLatin1(key) + ": a byte of its key that is no UTF-8",
                            statement("UPDATE options SET key = CAST(? AS TEXT) WHERE key" + byId,
                                      {strayed(key), key})});
        }
        // A latitude of 37.9 and a longitude of 23.6 make a valid point, so this one entry has to
        // appear as a recovered voyage of one point.
        damages.append({"a point without a head, whose id is no UTF-8",
                        statement("INSERT INTO entries VALUES (CAST(x'3031FF' AS TEXT), 1,"
                                  " '[{\"lat\":37.9,\"lon\":23.6}]')")});
        return damages;
    }

    /// A second head, named "Twin", of each voyage's id.
    QList<Damage> twins()
    {
        QList<Damage> damages;
        for (const QVariantList &row : rowsOf("SELECT id, position FROM journals")) {
            const QString id = row.at(0).toString();
            damages.append(
                {"journal " + id + ": a second head of its id, in a table without its constraint",
                 [id](const QString &path) {
                     // The table is built anew without the uniqueness of its ids, which would
                     // refuse the twin. The twin is given no position, so SQLite assigns the next
                     // one and it comes last.
                     Database file(path);
                     for (const char *step : {
                              "CREATE TABLE copy (position INTEGER PRIMARY KEY, id TEXT, head TEXT)",
                              "INSERT INTO copy SELECT * FROM journals",
                              "DROP TABLE journals",
                              "ALTER TABLE copy RENAME TO journals",
                          })
                         file.run(QString::fromLatin1(step));
                     file.run("INSERT INTO journals (id, head) SELECT id, json_set(head, '$[0].vname',"
                              " 'Twin') FROM journals WHERE id = ?",
                              {id});
                 }});
            damages.append({"journal " + id + ": a second head of its id, behind a stale index",
                            [id](const QString &path) { addTwinBehindTheIndex(path, id); }});
        }
        return damages;
    }

    /// The twin is added under an id that differs in its last byte, which is then changed in its row alone.
    static void addTwinBehindTheIndex(const QString &path, const QString &id)
    {
        // Has the same length as the id, so one can replace the other in the file without moving
        // any byte. An id that already ends in x gets y, or the two would not differ.
        const QByteArray twin = id.chopped(1).toLatin1() + (id.endsWith(u'x') ? 'y' : 'x');
        int root = 0;
        {
            // The connection must be closed at the end of this block, before the file is read and
            // rewritten as plain bytes.
            Database file(path);
            file.run("INSERT INTO journals (id, head) SELECT ?, json_set(head, '$[0].vname', 'Twin')"
                     " FROM journals WHERE id = ?",
                     {QString::fromLatin1(twin), id});
            file.run("SELECT rootpage FROM sqlite_schema WHERE name = 'journals'", {},
                     [&](const QSqlQuery &row) { root = row.value(0).toInt(); });
        }
        constexpr qsizetype page = 4096;
        QByteArray contents = contentsOf(path);
        // SQLite counts pages from 1, so page 4 begins at byte 3 * 4096 = 12288.
        const qsizetype at = contents.indexOf(twin, (root - 1) * page);
        // The match must lie on the table's root page, which holds the rows themselves while the
        // table fits on one page. A match further on could be the index entry.
        ASSERT_TRUE(at >= 0 && at < root * page);
        // The row now has the first head's id, while the index still has the twin's, so the
        // uniqueness was never checked.
        writeFile(path, contents.replace(at, twin.size(), id.toLatin1()));
    }

    /// Another program's database in the middle of a change, whose rollback journal or write-ahead log,
    /// \a suffix, is copied beside \a path.
    void putForeignCompanion(const QString &path, const QString &suffix)
    {
        const QString other = folder.filePath("other.sqlite");
        // The empty suffix stands for the database itself. All four go, since an earlier call may
        // have left them.
        for (const QString &name : {QString(), QString("-journal"), QString("-wal"), QString("-shm")})
            QFile::remove(other + name);
        Database database(other);
        const bool isLog = suffix == u"-wal";
        // Without a sync, a rollback journal is complete as soon as it is written.
        database.run(isLog ? QStringLiteral("PRAGMA journal_mode = WAL")
                           : QStringLiteral("PRAGMA synchronous = OFF"),
                     {}, [](const QSqlQuery &) {});
        database.run("CREATE TABLE photos (name TEXT, picture BLOB)");
        database.run("INSERT INTO photos VALUES ('harbour', randomblob(20000))");
        if (!isLog) {
            // The transaction stays open while the journal is copied, because ending it would
            // remove the journal.
            database.run("BEGIN");
            database.run("UPDATE photos SET name = 'quay'");
            database.run("CREATE TABLE albums (name TEXT)");
        }
        // The database is still open here on purpose: closing the last connection would write the
        // log back into the file and delete it.
        QFile::copy(other + suffix, path + suffix);
        if (!isLog)
            database.run("ROLLBACK");
    }

    /// Flips one bit of \a text.
    QByteArray flipped(QByteArray text)
    {
        // An empty text has no byte to choose.
        if (text.isEmpty())
            return text;
        const int at = dice.between(0, int(text.size()) - 1);
        // XOR with a single bit always changes the byte: bit 0 turns the digit 6 into 7, which
        // leaves valid JSON with a wrong number, while other bits break the text.
        text[at] = char(text[at] ^ (1 << dice.between(0, 7)));
        return text;
    }

    // Builds the damages in groups by what they hit, so that the test can draw from each. Lengths,
    // pages and flipped bits are drawn here and not when a damage is applied. The local list named
    // options hides the fixture's member of that name.
    QList<QList<Damage>> damages(const QByteArray &pristine)
    {
        // 2^20, or 1048576, characters.
        const QString huge(1 << 20, u'x');
        QList<Damage> options;
        for (const QVariantList &row : rowsOf("SELECT key, value FROM options")) {
            const QString key = row.at(0).toString();
            // The value is pasted in as an SQL expression, so it can build on what is stored: '{'
            // || substr(value, 2) turns [5] into {5]. The key is bound as a parameter.
            const auto set = [&](const QString &what, const QString &value) {
                options.append({key + ": " + what,
                                statement("UPDATE options SET value = " + value + " WHERE key = ?", {key})});
            };
            set("not JSON", "'{' || substr(value, 2)");
            set("NULL", "NULL");
            set("of the wrong kind", "'[{\"wrong\":[true]}]'");
            set("huge", "'[\"" + huge + "\"]'");
            set("a number", "12345");
            options.append({key + ": a bit flipped", statement("UPDATE options SET value = ? WHERE key = ?",
                                                               {flipped(row.at(1).toByteArray()), key})});
        }

        QList<Damage> heads;
        for (const QVariantList &row : rowsOf("SELECT id, head FROM journals")) {
            const QString id = row.at(0).toString();
            // The paths in these expressions begin with $[0] because a head, like any stored
            // value, is wrapped in an array of one.
            const auto set = [&](const QString &what, const QString &value) {
                heads.append({"head " + id + ": " + what,
                              statement("UPDATE journals SET head = " + value + " WHERE id = ?", {id})});
            };
            set("not JSON", "'{' || substr(head, 2)");
            set("NULL", "NULL");
            set("of the wrong kind", "'[[1]]'");
            set("a name of the wrong kind", "json_replace(head, '$[0].vname', 5)");
            set("a count of 1e300", "json_replace(head, '$[0].pointCount', 1e300)");
            set("a count of 2^31", "json_replace(head, '$[0].pointCount', 2147483648)");
            set("a count of the wrong kind", "json_replace(head, '$[0].pointCount', 'many')");
            set("no count", "json_remove(head, '$[0].pointCount')");
            set("a distance of -12.5", "json_replace(head, '$[0].distance', -12.5)");
            set("a duration of the wrong kind", "json_replace(head, '$[0].duration', json('[60]'))");
            set("a huge name", "json_replace(head, '$[0].vname', '" + huge + "')");
            heads.append(
                {"head " + id + ": a bit flipped", statement("UPDATE journals SET head = ? WHERE id = ?",
                                                             {flipped(row.at(1).toByteArray()), id})});
            // The entries stay behind, so the voyage should come back under the recovered name
            // with all its points.
            heads.append({"head " + id + ": missing", statement("DELETE FROM journals WHERE id = ?", {id})});
            heads.append({"head " + id + ": another id, so a head without points and points without a head",
                          statement("UPDATE journals SET id = 'x' || id WHERE id = ?", {id})});
        }

        QList<Damage> entries;
        for (const QVariantList &row : rowsOf("SELECT journal || ' ' || number, entry FROM entries")) {
            // Splitting gives back the journal and the number only as long as no id contains a
            // space.
            const QStringList key = row.at(0).toString().split(u' ');
            const auto set = [&](const QString &what, const QString &value) {
                entries.append(
                    {"point " + key.join(u' ') + ": " + what,
                     statement("UPDATE entries SET entry = " + value + " WHERE journal = ? AND number = ?",
                               {key.at(0), key.at(1)})});
            };
            set("not JSON", "'{' || substr(entry, 2)");
            set("NULL", "NULL");
            set("of the wrong kind", "'[5]'");
            set("with fields of the wrong kinds",
                "json_set(entry, '$[0].lat', 'north', '$[0].lon', json('null'))");
            set("off the globe", "json_set(entry, '$[0].lat', 91)");
            set("huge", "json_set(entry, '$[0].extra', '" + huge + "')");
            entries.append({"point " + key.join(u' ') + ": a bit flipped",
                            statement("UPDATE entries SET entry = ? WHERE journal = ? AND number = ?",
                                      {flipped(row.at(1).toByteArray()), key.at(0), key.at(1)})});
        }

        QList<Damage> tables;
        for (const QString &table : QStringList{"options", "journals", "entries"})
            tables.append({"table " + table + ": missing", statement("DROP TABLE " + table)});
        // INTEGER affinity converts only text that reads as a number, so a stored [5] remains text
        // in the new column.
        tables.append({"table options: a column of another type", [](const QString &path) {
                           Database database(path);
                           for (const char *step : {
                                    "CREATE TABLE other (key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID",
                                    "INSERT INTO other SELECT key, value FROM options",
                                    "DROP TABLE options",
                                    "ALTER TABLE other RENAME TO options",
                                })
                               database.run(QString::fromLatin1(step));
                       }});

        constexpr qsizetype page = 4096;
        // Whole pages of the undamaged file, used to choose one that is zeroed. There must be at
        // least two, since the first is left out.
        const qsizetype pages = pristine.size() / page;
        QList<Damage> files{
            {"file: empty", [](const QString &path) { writeFile(path, {}); }},
            {"file: unrelated",
             [](const QString &path) { writeFile(path, QByteArray(5000, '\x89') + "PNG"); }},
            {"file: its first page zeroed",
             [=](const QString &path) {
                 writeFile(path, QByteArray(pristine).replace(0, page, QByteArray(page, 0)));
             }},
            {"file: a stale rollback journal",
             [](const QString &path) { writeFile(path + "-journal", QByteArray(3000, '\x17')); }},
            {"file: another program's rollback journal beside it",
             [this](const QString &path) { putForeignCompanion(path, "-journal"); }},
            {"file: another program's write-ahead log beside it",
             [this](const QString &path) { putForeignCompanion(path, "-wal"); }},
        };
        for (int round = 0; round < 4; ++round) {
            // From 1 to one byte less than the whole, so the file is never empty and never
            // complete; the empty file is a damage of its own.
            const qsizetype length = dice.between(1, int(pristine.size()) - 1);
            files.append({QString("file: truncated to %1 bytes").arg(length),
                          [=](const QString &path) { writeFile(path, pristine.left(length)); }});
            // Counted from 0 and starting at 1, since the first page has its own damage above. The
            // name adds 1 to match SQLite's numbering.
            const qsizetype zeroed = dice.between(1, int(pages) - 1);
            files.append(
                {QString("file: page %1 zeroed").arg(zeroed + 1), [=](const QString &path) {
                     writeFile(path, QByteArray(pristine).replace(zeroed * page, page, QByteArray(page, 0)));
                 }});
            // Flipped once here and captured by value, so each use of this damage writes the same
            // bytes.
            const QByteArray flippedFile = flipped(pristine);
            files.append({"file: a bit flipped", [=](const QString &path) { writeFile(path, flippedFile); }});
        }
        return {options, heads, entries, tables, files, strayBytes(), twins()};
    }

    /// Puts \a contents back as the only stored file.
    void restore(const QByteArray &contents)
    {
        // The app must be gone before its files are replaced, or it could still write into the new
        // one.
        kill();
        QDir data(options.dataDir);
        // The pattern also matches the companions and whatever was moved aside. Without this,
        // movedAside() would report the files of an earlier damage.
        for (const QString &name : data.entryList({"veskapp.sqlite*"}))
            ASSERT_TRUE(data.remove(name));
        writeFile(file, contents);
    }
};

// Sails three voyages into a sound store, then damages a fresh copy of it in one way at a time.
// Each time it works out with readableIn what can still be read, launches the app, compares the
// two, and sails once more to see that recording and saving still work.
TEST_F(DamagedStoreTest, EachLaunchKeepsAllThatCanStillBeRead)
{
    const trial::Stopwatch stopwatch;
    launchReady();
    for (int voyage = 0; voyage < 3; ++voyage)
        sailAVoyage(3min);
    // The voyages are taken after a relaunch, so they are what the app reads back from its store
    // and not what it still had in memory.
    relaunch();
    wait(3s);
    const QList<Shown> sailed = shown();
    ASSERT_EQ(sailed.size(), 3);
    // With at least two points each, a voyage that loses one of them still has one to show.
    ASSERT_TRUE(std::ranges::all_of(sailed, [](const Shown &voyage) { return voyage.points > 1; }));
    kill();
    const QByteArray pristine = contentsOf(file);
    const Readable before = readableIn(file, scratch);
    ASSERT_FALSE(before.isDamaged);
    // Checks the test's own reader against the app on a sound store; the comparisons below mean
    // nothing unless the two agree here.
    ASSERT_EQ(before.voyages, sailed);

    // The options that a launch leaves as they were.
    launchReady();
    const QJsonObject afterALaunch = readableIn(file, scratch).options;
    QStringList steady;
    for (const QString &key : before.options.keys()) {
        // An option that a launch rewrites in a sound store says nothing about damage, so it is
        // left out of the later comparison.
        if (afterALaunch.value(key) == before.options.value(key))
            steady.append(key);
    }
    // Keeps the later comparison from passing with these two options left out.
    ASSERT_TRUE(steady.contains("myVesselsList") && steady.contains("loginusername"));

    int launches = 0;
    int movedAsideAtLaunch = 0;
    for (QList<Damage> group : damages(pristine)) {
        std::ranges::shuffle(group, std::mt19937(trial::seed()));
        // The group is shuffled first, so a small trial takes a random part of it. The minimum is
        // needed because first() must not be asked for more than the list holds.
        group = group.first(std::min(group.size(), qsizetype(trial::size(3, int(group.size())))));
        for (const Damage &damage : std::as_const(group)) {
            SCOPED_TRACE(damage.what.left(200).toStdString());
            tried = damage.what;
            // A lambda, so that a failed ASSERT leaves only this damage and the loop goes on with
            // the next.
            const auto launchDamaged = [&] {
                restore(pristine);
                damage.apply(file);
                // The bytes and the readable contents are taken between the damage and the launch,
                // since the launch may mend, rewrite or move the files.
                const QByteArray damaged = contentsOf(file);
                const QByteArray log = contentsOf(file + "-wal");
                const QByteArray journal = contentsOf(file + "-journal");
                const Readable readable = readableIn(file, scratch);
                launchReady();
                ++launches;

                // Moved aside only when SQLite itself cannot read it, or it is not the app's; as it was, or,
                // of the app's, as SQLite's playing of a rollback journal beside it left it.
                const bool isAside = !movedAside().isEmpty();
                movedAsideAtLaunch += isAside;
                EXPECT_TRUE(isAside || !readable.isForeign) << "another program's file was written into";
                if (isAside) {
                    EXPECT_TRUE(readable.mayBeMovedAside) << "a readable store was moved aside";
                    const QByteArray aside = contentsOf(file + ".damaged");
                    // A foreign file has to be kept byte for byte. The app's own may also be as it
                    // is after SQLite has played back its journal.
                    EXPECT_TRUE(aside == damaged || (!readable.isForeign && aside == readable.asRead))
                        << "the store was changed";
                    EXPECT_TRUE(contentsOf(file + ".damaged-wal") == log);
                    EXPECT_TRUE(!readable.isForeign || contentsOf(file + ".damaged-journal") == journal);
                }
                // If SQLite fails on part of the file, the plain queries give no exact list to
                // hold the app to, so only the checks outside this block apply.
                if (!readable.isDamaged) {
                    EXPECT_EQ(shown(), readable.voyages);
                    // Tells whether the damage spared all these keys. Only then must the launch
                    // end with the user signed in, or with the vessel selected.
                    const auto holds = [&](const QStringList &keys) {
                        return std::ranges::all_of(keys, [&](const QString &key) {
                            return readable.options[key] == before.options[key];
                        });
                    };
                    EXPECT_TRUE(!holds({"istrylogin", "loginusername"}) || state("signedIn").toBool());
                    EXPECT_TRUE(!holds({"myVesselsList", "myVesselSelected"}) || hasVessel());
                    // Read from the store again, now that the launch has had its chance to rewrite
                    // it.
                    const QJsonObject kept = readableIn(file, scratch).options;
                    const auto isUntouched = [&](const QString &key) {
                        return readable.options[key] == before.options[key];
                    };
                    for (const QString &key : std::as_const(steady)) {
                        // An option is held to its old value only if neither it nor one that it is
                        // derived from was hit. With lat damaged, lon may be worked out anew and
                        // is not checked.
                        const bool isKept =
                            isUntouched(key)
                            && std::ranges::none_of(derived.keys(), [&](const QString &source) {
                                   return derived[source].contains(key) && !isUntouched(source);
                               });
                        EXPECT_TRUE(!isKept || kept[key] == before.options[key]) << qPrintable(key);
                    }
                }

                // It still sails, records and saves, once the user has set up again what was lost.
                if (state("panel") != "ready" || !state("signedIn").toBool()) {
                    // The app is stopped before the options are stored, so that it cannot write
                    // its own values over them.
                    kill();
                    for (const QString &key : QStringList{"istrylogin", "loginusername", "myVesselsList",
                                                          "myVesselSelected", "myVoyage"})
                        store(key, before.options[key]);
                    launchReady();
                    ASSERT_EQ(state("panel"), "ready");
                }
                // A damaged interval may be another one that the user could have chosen, of up to 10 minutes.
                const bool isUsualInterval =
                    readable.options["veskPositionInterval"] == before.options["veskPositionInterval"];
                const QList<Shown> found = shown();
                // 12 minutes outlast an interval of 10, so at least one point is due even then.
                sailAVoyage(isUsualInterval ? 2min : 12min);
                // An ASSERT, because last() below must not be called on an empty list.
                ASSERT_EQ(shown().size(), found.size() + 1);
                EXPECT_GT(shown().last().points, 0);
                const QList<Shown> recorded = shown();
                relaunch();
                wait(3s);
                if (!readable.isDamaged) {
                    EXPECT_EQ(shown(), recorded);
                } else {
                    // value() gives an empty Shown if no voyage is left, so the comparison fails
                    // instead of reading outside the list. Only the new voyage is compared, since
                    // the older ones came from a damaged file.
                    EXPECT_EQ(shown().value(shown().size() - 1), recorded.last());
                }
            };
            try {
                launchDamaged();
            } catch (const std::exception &error) {
                // An exception, such as one from a damage whose SQL fails, is reported for this
                // damage, and the others still run.
                ADD_FAILURE() << error.what();
            }
        }
    }
    trial::report("damaged store", QString::asprintf("%d damaged launches, %d moved aside at launch, %.1f s",
                                                     launches, movedAsideAtLaunch, stopwatch.seconds()));
}

} // namespace
} // namespace pelorin
