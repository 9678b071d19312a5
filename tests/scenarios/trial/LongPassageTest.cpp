// A month at sea with everything that goes wrong on the way: every report is a point, and none goes twice.

#include "Trial.h"
#include "drive/device/ScriptedDevice.h"
#include "platform/Storage.h"
#include "support/Sailing.h"

#include <QCoreApplication>
#include <QSet>

#include <ctime>

namespace pelorin {
namespace {

// Sails a scripted ship through random spells of trouble and then balances three records by place:
// the reports the service logged, the points in the store and the fixes made during an outage.
// sailOn() makes the fixes, collect() moves the service's log into the fixture after a spell, and
// resume() gets the app reporting again before the next one. The store is opened by the test once
// the app has exited. All of this rests on a place being unique, as it identifies a report and its
// point. The fix period sets how many fixes a spell holds: an hour makes 720.
constexpr Millis fixPeriod = 5s;

/// Where a point or a report is, in a number; the path below never passes the same place twice.
qint64 placeOf(double latitude, double longitude)
{
    // Rounding to the fifth decimal makes a coordinate that went through JSON equal to the one
    // that was sailed. Latitude 33 and longitude 10 give 3300000 * 100000000 + 1000000 =
    // 330000001000000. A longitude takes at most 18000000, so it never spills into the latitude's
    // digits.
    return qint64(std::round(latitude * 1e5)) * 100'000'000 + qint64(std::round(longitude * 1e5));
}

// Serves reports and stored entries alike, as both carry "lat" and "lon". A missing member reads
// as 0.
qint64 placeOf(const QJsonObject &report)
{
    return placeOf(report["lat"].toDouble(), report["lon"].toDouble());
}

// Undoes placeOf() by division and remainder: 330000001000000 becomes "33.00000 10.00000". This
// holds for northern latitudes and eastern longitudes, where the voyage stays.
QString describe(qint64 place)
{
    return QString::asprintf("%.5f %.5f", double(place / 100'000'000) / 1e5,
                             double(place % 100'000'000) / 1e5);
}

struct LongPassageTest : Sailing {
    // Read when the fixture is built, before a spell can change it. A null value means that the
    // variable was not set, which differs from one set to nothing.
    QByteArray zone = qgetenv("TZ");
    double heading = 1;
    /// Where each report that reached the service was, and how often.
    QHash<qint64, int> sent;
    /// Where the fixes were while the service could not be reached.
    QSet<qint64> unreachable;
    // Kept in step with the service's own offline state by the outage spell, so that sailOn()
    // knows which fixes to excuse.
    bool offline = false;

    // Done in the destructor so that the zone is also put back when a failed ASSERT leaves the
    // test early; later tests in the process would otherwise run in the last zone picked.
    ~LongPassageTest() override
    {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    /// Zigzags north and south in open water, drifting east, with a fix every five seconds.
    void sailOn(Millis time)
    {
        for (Millis sailed{}; sailed < time; sailed += fixPeriod) {
            wait(fixPeriod);
            position.latitude += heading * 0.00012;
            position.longitude += 0.00001;
            // The fix beyond the line turns the ship, and the next step, being as long, brings it
            // back inside. A full leg of 6 degrees takes 50000 fixes, about 69 hours, so a short
            // run from 33 degrees never turns.
            if (position.latitude > 36 || position.latitude < 30)
                heading = -heading;
            fix();
            if (offline)
                unreachable.insert(placeOf(position.latitude, position.longitude));
        }
    }

    /// Moves what the service logged into `sent`, so that its log does not grow for a month.
    void collect()
    {
        // Count before clearing, as the log is the one source of these reports. The tally outlives
        // the clearing, so a report repeated in a much later spell still shows up as a second one.
        for (const standin::Request &request : service.requests(Route::Position))
            ++sent[placeOf(request.json)];
        service.clearRequests();
        service.backend.positionReports.clear();
        service.backend.staticReports.clear();
    }

    void settle()
    {
        // There is no deadline here: answers that are held back must be released before this is
        // called.
        while (!device().http.inFlight().isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    /// Starts again when the app stopped reporting, from the main screen.
    bool resume()
    {
        run("event activate");
        if (state("reporting").toBool())
            return false;
        // Ten steps back at most, so that a screen that will not close cannot hang the test.
        for (int backs = 0; backs < 10 && (dialog() != "off" || state("drawer") != ""); ++backs)
            back();
        startReporting();
        return true;
    }
};

TEST_F(LongPassageTest, EveryReportIsAStoredPointAndNoneGoesTwice)
{
    trial::Dice dice(trial::seed());
    const Millis passage = trial::isFull() ? Millis(24h * 30) : Millis(4h);
    const Millis longestSpell = trial::isFull() ? Millis(6h) : Millis(30min);
    const trial::Stopwatch stopwatch;

    position = {33, 10};
    launchReady();
    startReporting();
    // The first hour comes before the memory reading, so that what the app fills while starting up
    // counts as its baseline. The loop below therefore starts at one hour.
    sailOn(1h);
    collect();
    const qint64 memoryAtStart = trial::heldKiB();

    // Some offsets are not whole hours, such as Kathmandu's 5:45, and some lie at both ends of the
    // day: Kiritimati at +14 and Adak at -10 in winter show the same time on different dates.
    const std::array zones{"UTC",
                           "Europe/Athens",
                           "America/St_Johns",
                           "Asia/Kathmandu",
                           "Pacific/Chatham",
                           "Pacific/Kiritimati",
                           "America/Adak"};
    QMap<QString, int> spells;
    int resumed = 0;
    // The last spell may run past the passage: one of 30 minutes begun at 3:50 of a 4 hour passage
    // ends at 4:20.
    for (Millis sailed = 1h; sailed < passage;) {
        const Millis spell = Millis(
            dice.between(5, int(std::chrono::duration_cast<std::chrono::minutes>(longestSpell).count()))
            * 60000);
        switch (dice.between(0, 8)) {
        case 0:
            ++spells["calm"];
            sailOn(spell);
            break;
        case 1:
            ++spells["outage"];
            service.setOffline(offline = true);
            sailOn(spell);
            service.setOffline(offline = false);
            break;
        case 2:
            ++spells["hang-ups"];
            service.drop(Route::Position);
            sailOn(spell);
            service.restore(Route::Position);
            break;
        case 3:
            ++spells["expired session"];
            service.expireSessions();
            sailOn(spell);
            break;
        case 4:
            ++spells["slow answers"];
            device().setPatience(100ms);
            service.stall(Route::Position);
            sailOn(spell / 4);
            service.release(Route::Position, dice.between(0, 3));
            sailOn(spell / 4);
            service.restore(Route::Position);
            service.release(Route::Position);
            settle();
            device().setPatience(5s);
            sailOn(spell / 2);
            break;
        case 5:
            ++spells["clock set"];
            // Up to three days either way. The clock is not set right afterwards, so shifts add up
            // over the spells; `sailed` counts the spells' lengths and is not affected.
            device().clock.setNow(device().clock.now().addSecs(dice.between(-3 * 86400, 3 * 86400)));
            sailOn(spell);
            break;
        case 6:
            ++spells["time zone"];
            qputenv("TZ", dice.pick(zones));
            tzset();
            sailOn(spell);
            break;
        case 7:
            ++spells["background"];
            run("event deactivate");
            sailOn(spell);
            run("event activate");
            break;
        default:
            ++spells["network change"];
            run("event network");
            sailOn(spell);
            break;
        }
        sailed += spell;
        collect();
        resumed += int(resume());
    }
    // Five quiet minutes with the service back in order let reports still waiting from the last
    // spell arrive before the final count.
    sailOn(5min);
    collect();
    const qint64 memoryAtEnd = trial::heldKiB();
    const double seconds = stopwatch.seconds();
    // The voyages are read from a fresh launch, so they show what the app makes of its store.
    // Memory and time are taken before it, as it would distort both.
    relaunch();
    const QJsonArray shown = state("voyages").toArray();
    run("event exit");

    Storage storage(options.dataDir, Storage::Durability::Kill);
    storage.load();
    QSet<qint64> points;
    qsizetype pointCount = 0;
    for (const Storage::Journal &journal : storage.journals()) {
        const auto entries = storage.entries(journal.id);
        ASSERT_TRUE(entries.has_value());
        pointCount += entries->size();
        for (const QJsonObject &entry : *entries)
            points.insert(placeOf(entry));
    }
    // The set drops repeated places while the count keeps them, so the two differ as soon as one
    // place is stored twice.
    EXPECT_EQ(points.size(), pointCount) << "a point is stored twice";
    // Clocks set back and forth spoil no voyage's totals.
    qsizetype pointsShown = 0;
    for (const QJsonValue &voyage : shown) {
        pointsShown += voyage["points"].toInteger();
        // The default of -1 makes a voyage without a distance fail too.
        EXPECT_GE(voyage["distance"].toDouble(-1), 0) << qPrintable(voyage["name"].toString());
    }
    EXPECT_EQ(pointsShown, pointCount);

    QStringList twice;
    QStringList notStored;
    for (const auto &[place, times] : sent.asKeyValueRange()) {
        if (times > 1)
            twice.append(describe(place));
        if (!points.contains(place))
            notStored.append(describe(place));
    }
    EXPECT_EQ(twice, QStringList()) << "reports that went twice";
    EXPECT_EQ(notStored, QStringList()) << "reports that are no point";
    QStringList neverSent;
    // The reverse check. A point from an outage may have been reported later or not at all; points
    // from the other spells must have arrived.
    for (const qint64 place : std::as_const(points))
        if (!sent.contains(place) && !unreachable.contains(place))
            neverSent.append(describe(place));
    EXPECT_EQ(neverSent, QStringList())
        << "points whose report never reached the service though it was there";

    // The points live in the store, not in memory: a month of them adds a few MiB of caches at most.
    EXPECT_LT(memoryAtEnd - memoryAtStart, 16 * 1024) << "KiB more after the passage";

    QStringList kinds;
    for (const auto &[kind, count] : spells.asKeyValueRange())
        kinds.append(QStringLiteral("%1 %2").arg(count).arg(kind));
    trial::report("long passage",
                  QString::asprintf("%lld h on the clock, %lld points, %lld reports received, %d restarts; "
                                    "spells: %s; %.1f s; memory held %lld KiB after the first hour and "
                                    "%lld KiB at the end",
                                    qint64(std::chrono::duration_cast<std::chrono::hours>(passage).count()),
                                    pointCount, sent.size(), resumed, qPrintable(kinds.join(", ")), seconds,
                                    memoryAtStart, memoryAtEnd));
}

} // namespace
} // namespace pelorin
