// The store damaged in each of its files, tables and values in turn: every launch keeps all that can still
// be read, and the app goes on sailing, recording and saving.

#include "Trial.h"
#include "app/AppMain.h"
#include "platform/Database.h"
#include "support/Sailing.h"

#include <QDir>
#include <QJsonDocument>
#include <QSqlQuery>

#include <functional>

namespace pelorin {
namespace {

const QString recovered = "Recovered voyage";

/// The options that the app derives from another when that one is missing.
const QHash<QString, QStringList> derived{
    {"lat", {"lon"}},
    {"lon", {"lat"}},
    {"buttonsScale", {"buttonsScaleAR", "objectsScale"}},
    {"objectsScale", {"buttonsScaleAR", "buttonsScale"}},
    {"myVesselsList", {"myVesselSelected"}},
};

/// A voyage as the user finds it: its name, and the number of its points.
struct Shown {
    QString name;
    qsizetype points = 0;

    bool operator==(const Shown &) const = default;
};

void PrintTo(const Shown &shown, std::ostream *out)
{
    *out << '{' << shown.name.left(40).toStdString() << ", " << shown.points << '}';
}

std::optional<QJsonValue> valueOf(const QVariant &text)
{
    const QJsonArray wrapped = QJsonDocument::fromJson(text.toByteArray()).array();
    return wrapped.size() == 1 ? std::optional(wrapped.first()) : std::nullopt;
}

bool isPoint(const QVariant &text)
{
    const QJsonObject point = valueOf(text).value_or(QJsonValue()).toObject();
    return point["lat"].isDouble() && point["lon"].isDouble() && std::abs(point["lat"].toDouble()) <= 90
           && std::abs(point["lon"].toDouble()) <= 180;
}

/// What a store holds that can be read, found by plain queries of a copy of it. A voyage's points are those
/// that a look-up of its journal finds: in a damaged file, a walk of the whole table can find entries that
/// the look-up does not. Entries without a head hold a voyage only when one of them is a point.
struct Readable {
    /// SQLite itself could not open or read some of it.
    bool isDamaged = false;
    QJsonObject options;
    /// The voyages with a head in their order, then those whose head is missing.
    QList<Shown> voyages;
};

Readable readableIn(const QString &path, const QString &scratch)
{
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    const QString copy = scratch + "/copy.sqlite";
    QFile::copy(path, copy);
    QFile::copy(path + "-journal", copy + "-journal");

    Readable found;
    Database file(copy);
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
    if (tables.contains("options")) {
        read("SELECT key, value FROM options", [&](const QSqlQuery &row) {
            if (const auto value = valueOf(row.value(1)))
                found.options.insert(row.value(0).toString(), *value);
        });
    }
    QStringList heads;
    if (tables.contains("journals")) {
        read("SELECT id, head FROM journals ORDER BY position", [&](const QSqlQuery &row) {
            const QJsonValue vname = valueOf(row.value(1)).value_or(QJsonValue()).toObject()["vname"];
            heads.append(row.value(0).toString());
            found.voyages.append({vname.isString() ? vname.toString() : recovered});
        });
    }
    QStringList headless;
    if (tables.contains("entries")) {
        read("SELECT DISTINCT journal FROM entries ORDER BY journal", [&](const QSqlQuery &row) {
            if (!heads.contains(row.value(0).toString()))
                headless.append(row.value(0).toString());
        });
    }
    const auto pointsOf = [&](const QString &journal) {
        qsizetype points = 0;
        if (tables.contains("entries")) {
            read("SELECT entry FROM entries WHERE journal = ? ORDER BY number",
                 [&](const QSqlQuery &row) { points += isPoint(row.value(0)); }, {journal});
        }
        return points;
    };
    for (qsizetype index = 0; index < heads.size(); ++index)
        found.voyages[index].points = pointsOf(heads.at(index));
    for (const QString &journal : std::as_const(headless)) {
        if (const qsizetype points = pointsOf(journal); points > 0)
            found.voyages.append({recovered, points});
    }
    return found;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(contents);
}

struct Damage {
    QString what;
    std::function<void(const QString &path)> apply;
};

struct DamagedStoreTest : Sailing {
    trial::Dice dice{trial::seed()};
    QString file = options.dataDir + "/veskapp.sqlite";
    QString scratch = folder.filePath("scratch");

    QList<Shown> shown()
    {
        QList<Shown> voyages;
        const MyVoyages &list = app().reporting.voyages;
        for (int number = 1; number <= list.myVoyagesList().size(); ++number) {
            const QString name = list.voyage(number)->vname;
            voyages.append({name.startsWith(recovered) ? recovered : name,
                            list.positions(number).value_or(QList<VoyagePoint>()).size()});
        }
        return voyages;
    }

    bool hasVessel()
    {
        const VesselRecord *vessel = app().reporting.vessels.selectedVessel();
        return vessel && vessel->sname == "ALBA";
    }

    QStringList movedAside() const { return QDir(options.dataDir).entryList({"*.damaged*"}); }

    /// Sails from the same place each time, so that no voyage runs ashore.
    void sailAVoyage(Millis time)
    {
        position = standin::atSea;
        for (int backs = 0; backs < 10 && (dialog() != "off" || state("drawer") != ""); ++backs)
            back();
        startReporting();
        sail(time);
        tap("veskClip.bStop");
    }

    /// The first two columns of each row that \a statement finds in the file.
    QList<QVariantList> rowsOf(const QString &statement)
    {
        QList<QVariantList> rows;
        Database(file).run(statement, {}, [&](const QSqlQuery &row) {
            rows.append({row.value(0), row.value(1)});
        });
        return rows;
    }

    static std::function<void(const QString &)> statement(const QString &sql, const QVariantList &values = {})
    {
        return [sql, values](const QString &path) { Database(path).run(sql, values); };
    }

    /// Flips one bit of \a text.
    QByteArray flipped(QByteArray text)
    {
        if (text.isEmpty())
            return text;
        const int at = dice.between(0, int(text.size()) - 1);
        text[at] = char(text[at] ^ (1 << dice.between(0, 7)));
        return text;
    }

    QList<QList<Damage>> damages(const QByteArray &pristine)
    {
        const QString huge(1 << 20, u'x');
        QList<Damage> options;
        for (const QVariantList &row : rowsOf("SELECT key, value FROM options")) {
            const QString key = row.at(0).toString();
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
            const auto set = [&](const QString &what, const QString &value) {
                heads.append({"head " + id + ": " + what,
                              statement("UPDATE journals SET head = " + value + " WHERE id = ?", {id})});
            };
            set("not JSON", "'{' || substr(head, 2)");
            set("NULL", "NULL");
            set("of the wrong kind", "'[[1]]'");
            set("a name of the wrong kind", "json_replace(head, '$[0].vname', 5)");
            set("a huge name", "json_replace(head, '$[0].vname', '" + huge + "')");
            heads.append(
                {"head " + id + ": a bit flipped", statement("UPDATE journals SET head = ? WHERE id = ?",
                                                             {flipped(row.at(1).toByteArray()), id})});
            heads.append({"head " + id + ": missing", statement("DELETE FROM journals WHERE id = ?", {id})});
            heads.append({"head " + id + ": another id, so a head without points and points without a head",
                          statement("UPDATE journals SET id = 'x' || id WHERE id = ?", {id})});
        }

        QList<Damage> entries;
        for (const QVariantList &row : rowsOf("SELECT journal || ' ' || number, entry FROM entries")) {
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
        };
        for (int round = 0; round < 4; ++round) {
            const qsizetype length = dice.between(1, int(pristine.size()) - 1);
            files.append({QString("file: truncated to %1 bytes").arg(length),
                          [=](const QString &path) { writeFile(path, pristine.left(length)); }});
            const qsizetype zeroed = dice.between(1, int(pages) - 1);
            files.append(
                {QString("file: page %1 zeroed").arg(zeroed + 1), [=](const QString &path) {
                     writeFile(path, QByteArray(pristine).replace(zeroed * page, page, QByteArray(page, 0)));
                 }});
            const QByteArray flippedFile = flipped(pristine);
            files.append({"file: a bit flipped", [=](const QString &path) { writeFile(path, flippedFile); }});
        }
        return {options, heads, entries, tables, files};
    }

    /// Puts \a contents back as the only stored file.
    void restore(const QByteArray &contents)
    {
        kill();
        QDir data(options.dataDir);
        for (const QString &name : data.entryList({"veskapp.sqlite*"}))
            ASSERT_TRUE(data.remove(name));
        writeFile(file, contents);
    }
};

TEST_F(DamagedStoreTest, EachLaunchKeepsAllThatCanStillBeRead)
{
    const trial::Stopwatch stopwatch;
    launchReady();
    for (int voyage = 0; voyage < 3; ++voyage)
        sailAVoyage(3min);
    relaunch();
    wait(3s);
    const QList<Shown> sailed = shown();
    ASSERT_EQ(sailed.size(), 3);
    ASSERT_TRUE(std::ranges::all_of(sailed, [](const Shown &voyage) { return voyage.points > 1; }));
    kill();
    const QByteArray pristine = contentsOf(file);
    const Readable before = readableIn(file, scratch);
    ASSERT_FALSE(before.isDamaged);
    ASSERT_EQ(before.voyages, sailed);

    // The options that a launch leaves as they were.
    launchReady();
    const QJsonObject afterALaunch = readableIn(file, scratch).options;
    QStringList steady;
    for (const QString &key : before.options.keys()) {
        if (afterALaunch.value(key) == before.options.value(key))
            steady.append(key);
    }
    ASSERT_TRUE(steady.contains("myVesselsList") && steady.contains("loginusername"));

    int launches = 0;
    int movedAsideAtLaunch = 0;
    for (QList<Damage> group : damages(pristine)) {
        std::ranges::shuffle(group, std::mt19937(trial::seed()));
        group = group.first(std::min(group.size(), qsizetype(trial::size(3, int(group.size())))));
        for (const Damage &damage : std::as_const(group)) {
            SCOPED_TRACE(damage.what.left(200).toStdString());
            const auto launchDamaged = [&] {
                restore(pristine);
                damage.apply(file);
                const QByteArray damaged = contentsOf(file);
                const Readable readable = readableIn(file, scratch);
                launchReady();
                ++launches;

                // Moved aside only when SQLite itself cannot read it.
                const bool isAside = !movedAside().isEmpty();
                movedAsideAtLaunch += isAside;
                if (isAside) {
                    EXPECT_TRUE(readable.isDamaged) << "a readable store was moved aside";
                    EXPECT_EQ(contentsOf(file + ".damaged"), damaged);
                }
                if (!readable.isDamaged) {
                    EXPECT_EQ(shown(), readable.voyages);
                    const auto holds = [&](const QStringList &keys) {
                        return std::ranges::all_of(keys, [&](const QString &key) {
                            return readable.options[key] == before.options[key];
                        });
                    };
                    EXPECT_TRUE(!holds({"istrylogin", "loginusername"}) || state("signedIn").toBool());
                    EXPECT_TRUE(!holds({"myVesselsList", "myVesselSelected"}) || hasVessel());
                    const QJsonObject kept = readableIn(file, scratch).options;
                    const auto isUntouched = [&](const QString &key) {
                        return readable.options[key] == before.options[key];
                    };
                    for (const QString &key : std::as_const(steady)) {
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
                sailAVoyage(isUsualInterval ? 2min : 12min);
                ASSERT_EQ(shown().size(), found.size() + 1);
                EXPECT_GT(shown().last().points, 0);
                const QList<Shown> recorded = shown();
                relaunch();
                wait(3s);
                if (!readable.isDamaged) {
                    EXPECT_EQ(shown(), recorded);
                } else {
                    EXPECT_EQ(shown().value(shown().size() - 1), recorded.last());
                }
            };
            try {
                launchDamaged();
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
    trial::report("damaged store", QString::asprintf("%d damaged launches, %d moved aside at launch, %.1f s",
                                                     launches, movedAsideAtLaunch, stopwatch.seconds()));
}

} // namespace
} // namespace pelorin
