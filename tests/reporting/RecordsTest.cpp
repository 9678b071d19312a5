/*
 * Checks that vessels, voyages and cruise speeds come back from the store, and what is left of
 * them when the stored data is odd or damaged. launch() stands for a new run of the app: it
 * restarts the store, builds both record holders on it and loads them. The damaging tests save,
 * change the database through a connection of their own and launch again, many of them twice with
 * a save between, to show that what was recovered is stored and stays the same. Voyages and
 * vessels are selected by numbers from 1, with 0 for none, while lists and journals count from 0.
 */
#include "platform/Database.h"
#include "reporting/records/CruiseSpeeds.h"
#include "reporting/records/MyVessels.h"
#include "reporting/records/MyVoyages.h"
#include "support/StoreTest.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <functional>

namespace pelorin {
namespace {

class RecordsTest : public StoreTest
{
protected:
    void launch()
    {
        // The holders are built on the store and storage that the restart leaves, and they must
        // exist before load() so that there is something to load into.
        restart();
        vessels.emplace(*store, clock);
        voyages.emplace(*store, *storage);
        load();
    }

    // Place and time are fixed, so points differ only by speed and distance. The closing 60 is the
    // point's share of the voyage's duration: two points make 120.
    VoyagePoint point(double speed, double distance) const
    {
        return {
            {37.94512, 23.64321, 5, 360, clock.now(), "2024-03-05 12:30:05", 2.7, speed, -1.5}, distance, 60};
    }

    std::optional<MyVessels> vessels;
    std::optional<MyVoyages> voyages;
};

TEST_F(RecordsTest, AFirstLaunchPlansAVoyageThatArrivesNow)
{
    const auto restore = qScopeGuard([] { qputenv("TZ", "UTC"); });
    // Athens is two hours ahead of UTC in early March, so the clock's 12:30:05 UTC is 14:30:05
    // there. The guard sets the zone back to UTC on every way out of the test.
    qputenv("TZ", "Europe/Athens");
    launch();
    EXPECT_EQ(vessels->myVoyage,
              (VoyageDetails{"", "2024/03/05 14:30:05", "2024/03/05 12:30:05", "Underway", "0", 0}));
}

TEST_F(RecordsTest, VesselsAndThePlannedVoyageComeBackWhole)
{
    const VesselRecord vessel{"Aura", "239", "77", "Sailing Vessel", "36", "Ketch",     "3", "91",
                              "SV1",  12,    4,    "Greece",         "GR", "Passenger", "2"};
    const VoyageDetails voyage{"Hydra", "2024/03/06 10:00:00", "2024/03/06 08:00:00", "Moored", "5", 2.5};
    launch();
    vessels->myVesselsList = {{}, vessel};
    // Selection counts from 1, so 2 means the named vessel behind the empty one.
    vessels->myVesselSelected = 2;
    vessels->myVoyage = voyage;
    store->saveOptions();

    launch();
    ASSERT_TRUE(vessels->selectedVessel());
    EXPECT_EQ(*vessels->selectedVessel(), vessel);
    EXPECT_EQ(vessels->myVoyage, voyage);
}

TEST_F(RecordsTest, OddStoredValuesAreHarmless)
{
    // The 5 keeps its place as an empty vessel, and a length in words costs only the length.
    // Selecting vessel 3 of 2 or voyage 1 of none falls back to 0, while a draught written as text
    // is still read.
    restartWith({{"myVesselsList", QJsonArray{5, QJsonObject{{"sname", "Aura"}, {"slength", "long"}}}},
                 {"myVesselSelected", 3},
                 {"myVoyageSelected", 1},
                 {"myVoyage", QJsonObject{{"draught", "2.5"}}}});
    launch();
    EXPECT_EQ(vessels->myVesselsList, (QList<VesselRecord>{{}, {.sname = "Aura"}}));
    EXPECT_EQ(vessels->myVesselSelected, 0);
    EXPECT_EQ(vessels->myVoyage.draught, 2.5);
    EXPECT_EQ(voyages->myVoyageSelected(), 0);
    // With no voyage selected, adding a point and deleting must both do nothing.
    voyages->appendPoint(point(5, 0), 5);
    voyages->deleteSelected();
    EXPECT_FALSE(voyages->positions(1));
}

TEST_F(RecordsTest, AStoredFieldThatTheServiceWouldRefuseCountsAsMissing)
{
    const auto restore = qScopeGuard([] { qputenv("TZ", "UTC"); });
    qputenv("TZ", "Europe/Athens");
    const QJsonObject vessel{
        {"sname", "Aura"},    {"mmsi", "239 1"},   {"imo", "91x"},   {"stype", "Sailing Vessel"},
        {"subtype", "Ketch"}, {"callsign", "SV1"}, {"rolecode", "2"}};
    // Lays the given fields over a copy of the common ones, so the three vessels below differ only
    // in what is under test.
    const auto withVessel = [&](const QJsonObject &fields) {
        QJsonObject stored = vessel;
        for (const QString &key : fields.keys())
            stored[key] = fields[key];
        return stored;
    };
    // The first and third vessels hold fields that are refused, the second ones that pass. A
    // length of 400 stays while 401 and -12 go, and a width of 4.5 stays while 101 and -1 go. A
    // code is refused for a digit of another script, as U+0666 is, or for a space in front.
    restartWith({{"myVesselsList", QJsonArray{withVessel({{"stypecode", "3\u0666"},
                                                          {"subtypecode", "9"},
                                                          {"role", "Captain"},
                                                          {"slength", -12},
                                                          {"swidth", 101}}),
                                              withVessel({{"stypecode", "36"},
                                                          {"subtypecode", "3"},
                                                          {"role", "Passenger"},
                                                          {"slength", 400},
                                                          {"swidth", 4.5}}),
                                              withVessel({{"stypecode", " 36"},
                                                          {"subtypecode", ""},
                                                          {"role", ""},
                                                          {"slength", 401},
                                                          {"swidth", -1}})}}});
    launch();
    // The MMSI and the IMO number stay although neither is all digits; only the refused fields
    // return to their defaults.
    const VesselRecord kept{.sname = "Aura",
                            .mmsi = "239 1",
                            .stype = "Sailing Vessel",
                            .subtype = "Ketch",
                            .imo = "91x",
                            .callsign = "SV1",
                            .rolecode = "2"};
    VesselRecord valid = kept;
    valid.stypecode = "36";
    valid.subtypecode = "3";
    valid.role = "Passenger";
    valid.slength = 400;
    valid.swidth = 4.5;
    EXPECT_EQ(vessels->myVesselsList, (QList{kept, valid, kept}));

    struct Case {
        const char *what;
        QJsonObject stored;
        VoyageDetails loaded;
    };
    // Fields fall back one by one: a draught of 12 stays while 12.5 and -2.5 become 0, but a
    // status and its code fall back together to "Underway" and "0". Either ETA can be rebuilt from
    // the other because 10:00 in Athens is 08:00 UTC on 6 March. The dialled 31 April passes since
    // its form is right.
    const Case cases[] = {
        {"every field of its kind, a dialled 31 April too",
         {{"destination", "Hydra"},
          {"eta", "2024/04/31 10:00:00"},
          {"etaUTC", "2024/04/31 07:00:00"},
          {"status", "Moored"},
          {"statuscode", "5"},
          {"draught", 12}},
         {"Hydra", "2024/04/31 10:00:00", "2024/04/31 07:00:00", "Moored", "5", 12}},
        {"a local ETA of another form takes the moment of the UTC one",
         {{"eta", "2024-03-06 10:00:00"}, {"etaUTC", "2024/03/06 08:00:00"}, {"draught", 12.5}},
         {"", "2024/03/06 10:00:00", "2024/03/06 08:00:00", "Underway", "0", 0}},
        {"a UTC ETA of another form takes the moment of the local one",
         {{"eta", "2024/03/06 10:00:00"}, {"etaUTC", "2024/03/06 08:00"}, {"draught", "-2.5"}},
         {"", "2024/03/06 10:00:00", "2024/03/06 08:00:00", "Underway", "0", 0}},
        {"without either ETA, it arrives now; a status of no code is the first",
         {{"eta", "2024/03/06 10:00:0x"}, {"etaUTC", 5}, {"status", "Moored"}, {"statuscode", "55"}},
         {"", "2024/03/05 14:30:05", "2024/03/05 12:30:05", "Underway", "0", 0}},
        {"a status of a code that no name has is the first",
         {{"eta", "2024/03/06 10:00:00"},
          {"etaUTC", "2024/03/06 08:00:00"},
          {"status", "Moored"},
          {"statuscode", "4"}},
         {"", "2024/03/06 10:00:00", "2024/03/06 08:00:00", "Underway", "0", 0}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        restartWith({{"myVoyage", test.stored}});
        launch();
        EXPECT_EQ(vessels->myVoyage, test.loaded);
    }
}

TEST_F(RecordsTest, AVoyageKeepsItsPointsAndTotalsAcrossLaunches)
{
    launch();
    voyages->add({.vname = "Hydra", .sname = "Aura", .shipid = "77", .mmsi = "239"});
    voyages->appendPoint(point(4, 0.25), 4);
    // A distance that is not a number counts as 0, both in the total, which stays 0.25, and in the
    // point that comes back.
    voyages->appendPoint(point(6, qQNaN()), 6);
    store->saveOptions();

    launch();
    EXPECT_EQ(voyages->myVoyagesList(),
              (QList<VoyageRecord>{{"Hydra", "Aura", "77", "239", 0.25, 120, 10, 6, 2, point(6, 0)}}));
    // Nothing is selected after the launch, so this also shows that the selection was stored with
    // the voyage.
    voyages->appendPoint(point(2, 0.5), 6);
    EXPECT_EQ(voyages->positions(1), (QList{point(4, 0.25), point(6, 0), point(2, 0.5)}));
    // The speeds kept before the launch count too: (4 + 6 + 2) / 3 = 4.
    EXPECT_EQ(voyages->voyage(1)->avgspeed(), 4);
}

TEST_F(RecordsTest, DeletingAndRenamingTouchOnlyTheSelectedVoyage)
{
    launch();
    for (const int number : {1, 2, 3}) {
        voyages->add({.vname = QString::number(number)});
        voyages->appendPoint(point(number, 0), number);
    }
    store->saveOptions();
    // Taken before the deletion, since afterwards the journal can no longer be found by its place.
    const QString secondJournal = storage->journals().at(1).id;
    voyages->select(2);
    voyages->deleteSelected();
    EXPECT_EQ(voyages->myVoyageSelected(), 0);
    voyages->select(1);
    voyages->renameSelected("First");
    store->saveOptions();

    launch();
    ASSERT_EQ(voyages->myVoyagesList().size(), 2);
    EXPECT_EQ(voyages->voyage(1)->vname, "First");
    // The third voyage has moved up to number 2 with its own point.
    EXPECT_EQ(voyages->positions(2), QList{point(3, 0)});
    // Deleting a voyage has to remove its entries as well, not just its head.
    EXPECT_TRUE(storage->entries(secondJournal)->isEmpty());
}

TEST_F(RecordsTest, AVoyageWhoseHeadIsLostKeepsItsPointsUnderAName)
{
    launch();
    for (const QString &name : QStringList{"Hydra", "Poros", "Aegina", "Spetses"}) {
        voyages->add({.vname = name});
        voyages->appendPoint(point(4, 0.25), 4);
        voyages->appendPoint(point(6, 0.5), 6);
    }
    store->saveOptions();
    {
        Database file(storage->filePath());
        // Three kinds of loss: a head cut short, a head that is sound except for a name of the
        // wrong type, and no head row at all.
        file.run("UPDATE journals SET head = '[{\"vname\":' WHERE position = 1");
        file.run("UPDATE journals SET head = json_replace(head, '$[0].vname', 5) WHERE position = 2");
        file.run("DELETE FROM journals WHERE position = 3");
    }
    // Everything here comes from the two points: the date in the name, the distance 0.25 + 0.5,
    // the duration 60 + 60, the speed sum 4 + 6, the top speed 6 and the last point.
    const VoyageRecord recovered{
        "Recovered voyage, 5 Mar 2024", "", "", "", 0.75, 120, 10, 6, 2, point(6, 0.5)};
    for (int launches = 0; launches < 2; ++launches) {
        launch();
        ASSERT_EQ(voyages->myVoyagesList().size(), 4);
        EXPECT_EQ(*voyages->voyage(1), recovered);
        EXPECT_EQ(*voyages->voyage(2), recovered);
        // Journals that still have a row keep their order. The one without comes after them, so
        // "Spetses" is third and the third voyage becomes the fourth.
        EXPECT_EQ(voyages->voyage(3)->vname, "Spetses");
        EXPECT_EQ(*voyages->voyage(4), recovered);
        for (int number = 1; number <= 4; ++number)
            EXPECT_EQ(voyages->positions(number), (QList{point(4, 0.25), point(6, 0.5)})) << number;
        store->saveOptions();
    }
}

TEST_F(RecordsTest, EntriesWithoutAHeadAreAVoyageOnlyWhenAPointCanBeRead)
{
    launch();
    for (const QString &name : QStringList{"Hydra", "Poros", "Aegina"}) {
        voyages->add({.vname = name});
        voyages->appendPoint(point(4, 0.25), 4);
    }
    store->saveOptions();
    {
        Database file(storage->filePath());
        // The first keeps an unreadable head row, the second has none, and neither has a point.
        file.run("UPDATE journals SET head = '[{\"vname\":' WHERE position = 1");
        file.run("DELETE FROM journals WHERE position = 2");
        // Picks the journals from the entries themselves, since the second no longer has a row to
        // be found by. Only the entries of the third stay readable.
        file.run("UPDATE entries SET entry = '[{\"lat\":' WHERE journal IN"
                 " (SELECT journal FROM entries EXCEPT SELECT id FROM journals WHERE position = 3)");
    }
    for (int launches = 0; launches < 2; ++launches) {
        launch();
        // The first is kept for its row, under a name without a date because no point can supply
        // one. The second has neither a head nor a readable point and is no voyage.
        ASSERT_EQ(voyages->myVoyagesList().size(), 2);
        EXPECT_EQ(voyages->voyage(1)->vname, "Recovered voyage");
        EXPECT_EQ(voyages->positions(1), QList<VoyagePoint>());
        EXPECT_EQ(voyages->voyage(2)->vname, "Aegina");
        store->saveOptions();
    }
}

TEST_F(RecordsTest, AHeadWithoutTotalsCountsThemFromItsPoints)
{
    // Each expression spoils one total: a count too large for a 32-bit int, with a fraction, as
    // text or missing, a distance below 0, a duration in a list, or no speed sum.
    const char *damages[] = {
        "json_set(head, '$[0].pointCount', 1e300)",      "json_set(head, '$[0].pointCount', 2147483648)",
        "json_set(head, '$[0].pointCount', 1.5)",        "json_set(head, '$[0].pointCount', 'many')",
        "json_remove(head, '$[0].pointCount')",          "json_set(head, '$[0].distance', -12.5)",
        "json_set(head, '$[0].duration', json('[60]'))", "json_remove(head, '$[0].sumspeed')",
    };
    for (const char *damage : damages) {
        SCOPED_TRACE(damage);
        storage->clear();
        launch();
        voyages->add({.vname = "Hydra", .sname = "Aura"});
        voyages->appendPoint(point(4, 0.25), 4);
        voyages->appendPoint(point(6, 0.5), 6);
        store->saveOptions();
        const VoyageRecord sailed = *voyages->voyage(1);
        Database(storage->filePath()).run("UPDATE journals SET head = " + QString::fromLatin1(damage));
        for (int launches = 0; launches < 2; ++launches) {
            launch();
            ASSERT_EQ(voyages->myVoyagesList().size(), 1);
            // One bad total is enough for the totals to be counted again from the points, while
            // the names are still taken from the head. The record therefore equals the one that
            // was saved.
            EXPECT_EQ(*voyages->voyage(1), sailed);
            EXPECT_EQ(voyages->positions(1)->size(), 2);
            store->saveOptions();
        }
    }
}

TEST_F(RecordsTest, TwoHeadsOfOneIdStayTwoVoyagesThatKeepTheirNamesAndReadEachPointOnce)
{
    struct Case {
        const char *what;
        std::function<void(const QString &path)> damage;
    };
    // Copying the rows into a plain table drops the rule that an id is unique, so a second row
    // with the first one's id can be added.
    const auto withoutConstraint = [](const QString &path) {
        Database file(path);
        for (const char *step : {
                 "CREATE TABLE copy (position INTEGER PRIMARY KEY, id TEXT, head TEXT)",
                 "INSERT INTO copy SELECT * FROM journals",
                 "DROP TABLE journals",
                 "ALTER TABLE copy RENAME TO journals",
                 "INSERT INTO journals (id, head) SELECT id, json_set(head, '$[0].vname', 'Twin') FROM "
                 "journals"
                 " WHERE position = 1",
             })
            file.run(QString::fromLatin1(step));
    };
    // The twin's id differs in its last byte, in its row but not in the index.
    const auto behindAStaleIndex = [](const QString &path) {
        QString id;
        int root = 0;
        {
            // The inner block closes the database before the file is read as bytes, so that both
            // new rows and their index are in it.
            Database file(path);
            file.run("SELECT id FROM journals WHERE position = 1", {},
                     [&](const QSqlQuery &row) { id = row.value(0).toString(); });
            file.run("INSERT INTO journals (id, head) SELECT substr(id, 1, length(id) - 1) || 'x',"
                     " json_set(head, '$[0].vname', 'Twin') FROM journals WHERE position = 1");
            file.run("SELECT rootpage FROM sqlite_schema WHERE name = 'journals'", {},
                     [&](const QSqlQuery &row) { root = row.value(0).toInt(); });
        }
        constexpr qsizetype page = 4096;
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadWrite));
        QByteArray contents = file.readAll();
        const QByteArray twin = id.chopped(1).toLatin1() + 'x';
        // The search is held to the table's root page, so the index keeps the id that ends in 'x'
        // while the row gets the real one.
        const qsizetype at = contents.indexOf(twin, (root - 1) * page);
        ASSERT_TRUE(at >= 0 && at < root * page);
        // Both ids have the same length, so nothing else in the page moves.
        contents.replace(at, twin.size(), id.toLatin1());
        file.seek(0);
        file.write(contents);
    };
    const Case cases[] = {{"without the constraint", withoutConstraint},
                          {"behind a stale index", behindAStaleIndex}};
    for (const auto &[what, damage] : cases) {
        SCOPED_TRACE(what);
        storage->clear();
        launch();
        for (const QString &name : QStringList{"Hydra", "Poros"}) {
            voyages->add({.vname = name});
            voyages->appendPoint(point(4, 0.25), 4);
            voyages->appendPoint(point(6, 0.5), 6);
        }
        store->saveOptions();
        damage(storage->filePath());

        launch();
        ASSERT_EQ(voyages->myVoyagesList().size(), 3);
        EXPECT_EQ(voyages->voyage(3)->vname, "Twin");
        // The points under the shared id belong to the first voyage alone; counted for both, they
        // would appear twice.
        EXPECT_EQ(voyages->voyage(3)->pointCount, 0);
        // Renames both voyages of the shared id before one save. Written by id alone, one name
        // would land on the other's row, which the launches below would show.
        voyages->select(1);
        voyages->renameSelected("Hydra again");
        voyages->select(3);
        voyages->renameSelected("Twin again");
        store->saveOptions();
        for (int launches = 0; launches < 2; ++launches) {
            launch();
            ASSERT_EQ(voyages->myVoyagesList().size(), 3);
            const QStringList names{"Hydra again", "Poros", "Twin again"};
            for (int number = 1; number <= 3; ++number) {
                EXPECT_EQ(voyages->voyage(number)->vname, names.at(number - 1));
                EXPECT_EQ(voyages->positions(number)->size(), number == 3 ? 0 : 2) << number;
                EXPECT_EQ(voyages->voyage(number)->pointCount, number == 3 ? 0 : 2) << number;
            }
            store->saveOptions();
        }
    }
}

TEST_F(RecordsTest, APointThatCannotBeReadIsLeftOut)
{
    launch();
    voyages->add({.vname = "Hydra"});
    for (int number = 1; number <= 5; ++number)
        voyages->appendPoint(point(number, 0), number);
    store->saveOptions();
    {
        Database file(storage->filePath());
        // The three are JSON cut short, coordinates of the wrong type, and a latitude beyond 90
        // degrees. Each costs its own point, and the first and fifth remain.
        file.run("UPDATE entries SET entry = '[{\"lat\":' WHERE number = 2");
        file.run("UPDATE entries SET entry = '[{\"lat\":\"north\",\"lon\":null}]' WHERE number = 3");
        file.run("UPDATE entries SET entry = '[{\"lat\":91,\"lon\":23}]' WHERE number = 4");
    }
    launch();
    EXPECT_EQ(voyages->positions(1), (QList{point(1, 0), point(5, 0)}));
}

TEST(CruiseSpeeds, KeepsTheMeanOfAStoredListWithoutGrowing)
{
    // The text in the list is skipped rather than counted as 0: (2 + 4 + 9) / 3 = 5, where four
    // values would give 3.75.
    CruiseSpeeds speeds = fromStored<CruiseSpeeds>(QJsonArray{2, "x", 4}).value();
    speeds.append(9);
    EXPECT_EQ(fromStored<CruiseSpeeds>(toStored(speeds))->mean(), 5);
    // An empty list has the mean 0 instead of a division by zero.
    EXPECT_EQ(CruiseSpeeds().mean(), 0);
}

} // namespace
} // namespace pelorin
