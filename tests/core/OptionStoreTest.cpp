/*
 * Takes the option store through launches: variables are bound to keys, loaded, changed, saved,
 * and then read from the disk or through a new store. restart() and restartWith() replace the
 * store, so variables have to be bound again after them. The last tests put KnownPositions on top,
 * which builds positions from pairs of stored numbers.
 */
#include "core/KnownPositions.h"
#include "support/StoreTest.h"

namespace pelorin {
namespace {

using gravlo::Location;
using OptionStoreTest = StoreTest;

enum class Awake { Always, AtSailing };

// The initial values repeat the fallbacks given in bindTo(), so that Fields() is what a load
// without usable values must give. Change both together.
struct Fields {
    bool flag = true;
    int whole = 7;
    double interval = 1;
    QString unit = "nm";
    QString text = "unset";
    std::optional<QString> optional;
    std::optional<QDateTime> date;
    QList<double> list;
    Awake awake = Awake::AtSailing;

    void bindTo(OptionStore &store)
    {
        store.keep("flag", flag, true);
        store.keep("whole", whole, 7);
        // Here 0 and the empty text count as missing. Under keep() they are values like others,
        // and the first test expects them back.
        store.keepNonEmpty("interval", interval, 1);
        store.keepNonEmpty("unit", unit, "nm");
        store.keep("text", text, "unset");
        store.keep("optional", optional);
        store.keep("date", date);
        store.keep("list", list);
        store.keepEnum("awake", awake, Awake::AtSailing,
                       {{Awake::Always, "always"}, {Awake::AtSailing, "atsailing"}});
    }

    bool operator==(const Fields &) const = default;
};

TEST_F(OptionStoreTest, EveryKindComesBackAsWritten)
{
    Fields written;
    written.bindTo(*store);
    load();
    // The sum needs all 17 digits to come back equal, and the unit has letters beyond ASCII and
    // both kinds of quotes. The optional holds an empty text, which must not come back as no text.
    written = {false, 0, 0.1 + 0.2, "Πειραιάς'\"", "", "", clock.now(), {1.5, 2}, Awake::Always};
    store->saveOptions();
    // Written as a text, since a bare false counts as missing at the load, as the next test shows.
    EXPECT_EQ(onDisk("flag"), "false");

    restart();
    load();
    // Bound after the load, and still given the loaded values.
    Fields boundLate;
    boundLate.bindTo(*store);
    EXPECT_EQ(boundLate, written);
}

TEST_F(OptionStoreTest, EmptyValuesAndWrongKindsCountAsMissing)
{
    // 1e12 does not fit an int; the others are empty, of another kind or not among the names of
    // the enum.
    restartWith({{"flag", false},
                 {"whole", 1e12},
                 {"interval", 0},
                 {"unit", ""},
                 {"text", 5},
                 {"optional", QJsonArray()},
                 {"date", "soon"},
                 {"list", "1"},
                 {"awake", "seldom"}});
    // Every field starts off its fallback, so one that the load left untouched would show.
    Fields fields{false, 1, 2, "km", "x", "x", clock.now(), {1}, Awake::Always};
    fields.bindTo(*store);
    load();
    EXPECT_EQ(fields, Fields());
}

TEST_F(OptionStoreTest, ATextComesBackWithoutTheHalfOfACharacterThatAnEarlierCutLeft)
{
    restartWith({{"text", "Piraeus " + QString(QChar(0xD83D))}});
    Fields fields;
    fields.bindTo(*store);
    load();
    EXPECT_EQ(fields.text, "Piraeus ");
}

TEST_F(OptionStoreTest, LeavesUnboundAndReadOnlyKeysAlone)
{
    restartWith({{"unbound", "kept"}, {"counter", 3}});
    int counter = 0;
    store->readOnly("counter", counter);
    load();
    // The increment leaves 4 in the variable, which the save would write if the key were not
    // read-only.
    EXPECT_EQ(counter++, 3);
    store->saveOptions();
    EXPECT_EQ(onDisk("unbound"), "kept");
    EXPECT_EQ(onDisk("counter"), 3);
}

TEST_F(OptionStoreTest, SavesOnlyWhenItMay)
{
    int value = 1;
    store->writeOnly("value", value);
    store->saveOptions();
    EXPECT_TRUE(onDisk("value").isUndefined()) << "before the load";

    load();
    isactive = false;
    store->saveOptions();
    EXPECT_TRUE(onDisk("value").isUndefined()) << "in the background";
    store->saveOptionsEvenInBackground();
    EXPECT_EQ(onDisk("value"), 1);

    store->clearOptions();
    // Clearing ends even the forced save, so the cleared value is not written back.
    store->saveOptionsEvenInBackground();
    EXPECT_TRUE(onDisk("value").isUndefined()) << "after clearing";
}

TEST_F(OptionStoreTest, SavesEveryHalfMinuteWhileActive)
{
    QList<Millis> saves;
    QObject::connect(&*store, &OptionStore::aboutToSave, [&] { saves.append(clock.sinceLaunch()); });
    load();
    store->setSaveOptionsInterval();
    while (clock.step(40s)) {
    }
    store->setSaveOptionsInterval();
    while (clock.step(100s)) {
    }
    // The first call saves at 30 s and no more while the clock runs on to 70 s. The second brings
    // a save there and one 30 s later.
    EXPECT_EQ(saves, (QList<Millis>{30s, 70s, 100s}));

    isactive = false;
    store->setSaveOptionsInterval();
    // Nothing falls due in an hour, so no save was arranged in the background.
    EXPECT_FALSE(clock.step(1h));
}

TEST_F(OptionStoreTest, TheReferencePositionFallsBackToTheDevicesThenToTheBuiltInOne)
{
    const Location builtIn{37.847748, 23.461075};
    // A pair is taken or left as a whole: a zero or a text in one member drops the other too. The
    // last case loses both pairs that way and ends at the built-in position.
    const std::pair<QJsonObject, Location> cases[] = {
        {{}, builtIn},
        {{{"lat", 91}, {"lon", 5}, {"homelat", 1}, {"homelon", 2}}, {91, 5}},
        {{{"lat", 0}, {"lon", 5}, {"homelat", 1}, {"homelon", 2}}, {1, 2}},
        {{{"lat", 4}, {"lon", "5"}, {"homelat", 0}, {"homelon", 2}}, builtIn},
    };
    for (const auto &[stored, expected] : cases) {
        restartWith(stored);
        KnownPositions positions(*store);
        load();
        EXPECT_EQ(positions.curloc.toString(), expected.toString());
    }
}

TEST_F(OptionStoreTest, PositionsAreWrappedAndWrittenOnlyWhileTheyExist)
{
    // A latitude without its longitude makes no position, and as none exists at the save, the
    // stored 8 stays.
    restartWith({{"previouslat", 8}});
    KnownPositions positions(*store);
    load();
    EXPECT_FALSE(positions.previousgpspos);
    positions.curloc = {1, 190};
    positions.lastgpspos = {2, -200};
    store->saveOptions();
    // 190 - 360 = -170, and below -200 + 360 = 160.
    EXPECT_EQ(onDisk("lon"), -170);
    EXPECT_EQ(onDisk("homelon"), 160);
    EXPECT_EQ(onDisk("previouslat"), 8);
}

} // namespace
} // namespace pelorin
