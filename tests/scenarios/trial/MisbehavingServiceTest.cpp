// Every request of the app answered with bodies that are malformed, mistyped, cut off or huge.

#include "Errands.h"
#include "Trial.h"

#include <QJsonDocument>

namespace pelorin {
namespace {

using standin::Route;
using trial::everyRoute;

/// Each member that some answer has, with a value of the wrong kind.
QByteArray mistyped(const QJsonValue &wrong)
{
    // One object holds the members of many answers, so the same body can be served on whichever
    // route is picked.
    QJsonObject object;
    for (const char *name : {"status",
                             "message",
                             "val",
                             "user",
                             "userid",
                             "plan_name",
                             "email",
                             "ar",
                             "settings",
                             "result",
                             "options",
                             "user_id",
                             "services",
                             "challenge",
                             "mapproviders",
                             "client_country_code",
                             "loginHasCaptcha",
                             "cfn",
                             "code",
                             "mmsi",
                             "results",
                             "typeId",
                             "id",
                             "value",
                             "desc",
                             "inFleet",
                             "meta",
                             "access_token",
                             "id_token",
                             "refresh_token",
                             "expires_in",
                             "token_type"})
        object.insert(QLatin1String(name), wrong);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// Rows of ships, ports, vessels and finds whose every field is of the wrong kind.
QByteArray mistypedRows(const QJsonValue &wrong)
{
    QJsonObject row;
    for (const char *name :
         {"MMSI",    "SHIPNAME",  "IMO",          "CALLSIGN", "SHIPTYPE",  "LENGTH",       "WIDTH",
          "DRAUGHT", "SHIP_ID",   "FLAG",         "COUNTRY",  "AREA_NAME", "TYPE_SUMMARY", "TYPE_COLOR",
          "SPEED",   "COURSE",    "HEADING",      "INRANGE",  "ELAPSED",   "LAT",          "LON",
          "PORT_ID", "PORT_NAME", "COUNTRY_CODE", "CENTERX",  "CENTERY",   "SHIPCOUNT"})
        row.insert(QLatin1String(name), wrong);
    // Two equal rows also repeat every identifier, and the bare value at the end is no row at all:
    // for "NaN" the list reads [{...},{...},"NaN"].
    return QJsonDocument(QJsonArray{row, row, wrong}).toJson(QJsonDocument::Compact);
}

// The bodies fail at different depths: some do not parse, some parse but hold the wrong kinds, and
// some are well formed but enormous. -1e999 is valid JSON whose value is beyond the range of a
// double.
QList<QByteArray> badBodies()
{
    // 24 MiB of one letter, used below both as a bare body and as the message inside an otherwise
    // proper answer.
    const QByteArray wide(24 << 20, 'a');
    QByteArray longList = "[";
    for (int row = 0; row < 100000; ++row)
        longList += R"({"MMSI":"237012345","SHIPNAME":"ALBA","LAT":37.9,"LON":23.6},)";
    // Every row ends in a comma; the last one is overwritten to close the list, which keeps it
    // valid JSON.
    longList.back() = ']';
    return {
        "",
        "{",
        R"({"status":"success","val":"succ)",
        "<html><body><h1>502 Bad Gateway",
        QByteArray("\xff\xfe\x00\x01\x80{\"status\":\"success\"}", 24),
        "null",
        "true",
        "-1e999",
        R"("success")",
        "[]",
        R"([1,"a",null,{},[]])",
        mistyped(QJsonArray{1, "x"}),
        mistyped(QJsonObject{{"a", 1}}),
        mistyped(-1.5e300),
        mistyped(QJsonValue::Null),
        mistypedRows(QJsonObject{}),
        mistypedRows("NaN"),
        mistypedRows(QJsonValue::Null),
        QByteArray(100000, '[') + QByteArray(100000, ']'),
        R"({"status":"success","val":"success","message":")" + wide + R"("})",
        wide,
        longList,
    };
}

struct MisbehavingServiceTest : trial::Errands {
    void SetUp() override { useHost(service.address()); }
};

// A first pass with a well-behaved service proves that the errands work and sets the vessel to
// compare with. Each round then signs in, spoils up to three routes, runs the errands, restores
// the routes and compares the store with what it held before.
TEST_F(MisbehavingServiceTest, NoAnswerBreaksTheAppOrWhatItStored)
{
    // The errands reach every route while the service behaves.
    errands();
    EXPECT_EQ(refused, QStringList());
    // A route that no errand reaches would make its bad answers below prove nothing.
    for (const auto &[route, name] : everyRoute)
        EXPECT_GT(service.count(route), 0) << "no errand reaches the " << name;
    run("event exit");
    const QJsonObject vessel = storedVessel();
    // Fatal, because comparing later rounds with a vessel that was never stored properly would be
    // meaningless.
    ASSERT_EQ(vessel["sname"], "ALBA");

    trial::Dice dice(trial::seed());
    const QList<QByteArray> bodies = badBodies();
    const int rounds = trial::size(4, 100);
    const trial::Stopwatch stopwatch;
    // Read after the bodies are built, so that their many MiB are part of the starting figure.
    const qint64 memoryAtStart = trial::residentKiB();
    qsizetype requests = 0;
    QMap<Route, qsizetype> badAnswers;
    QList<Route> misbehaving;
    for (int round = 0; round < rounds; ++round) {
        // Taken anew in each round, so points added by earlier rounds must survive the later ones
        // as well.
        const auto before = voyages();
        service.clearRequests();
        // Signing in comes before any route is spoiled, so the errands start from a session even
        // when the sign-in routes are picked next.
        signInAgain();
        service.backend.configuration["loginHasCaptcha"] = dice.chance(0.3);
        // Each route in turn, and two more at random: with more, the errands seldom get far enough to
        // meet the later routes.
        const qsizetype routes = std::size(everyRoute);
        // The first pick walks through the routes from a start that the seed shifts; a short run
        // of 4 rounds takes 4 neighbours. The random picks may name a route again, so there can be
        // fewer than three.
        misbehaving = {everyRoute[(round + trial::seed()) % routes].first, dice.pick(everyRoute).first,
                       dice.pick(everyRoute).first};
        for (const Route route : std::as_const(misbehaving)) {
            // Of ten rolls, 0 to 6 send a bad body, 7 and 8 cut the answer, and 9 fails with a
            // status code.
            const int roll = dice.between(0, 9);
            if (roll < 7)
                service.answer(route, bodies.at(dice.between(0, int(bodies.size()) - 1)));
            else if (roll < 9)
                service.cut(route);
            else
                service.fail(route, dice.pick(std::array{204, 301, 404, 500}));
        }
        // The list of refusals grows over the whole test, so its length here marks where this
        // round's begin: with 3 before, mid(3) holds the new ones.
        const qsizetype refusedBefore = service.refusals().size();
        errands();
        // Refusals are tolerated when the configuration itself was spoiled; in other rounds a bad
        // answer must not lead the app to send something the service refuses.
        if (!misbehaving.contains(Route::Configuration)) {
            EXPECT_EQ(service.refusals().mid(refusedBefore), QStringList()) << "round " << round;
        }
        requests += service.requests().size();
        // The set keeps a route that was picked twice from being counted twice.
        for (const Route route : QSet<Route>(misbehaving.begin(), misbehaving.end()))
            badAnswers[route] += service.count(route);
        run("event exit");

        // What was stored before is still there, point by point.
        for (const auto &[route, name] : everyRoute)
            service.restore(route);
        // Read after the app's exit. Additions are allowed: a voyage of two points may have three
        // now, but the first two must be the same and in the same order, and new voyages are
        // ignored.
        const auto after = voyages();
        for (const auto &[journal, points] : before.asKeyValueRange()) {
            ASSERT_TRUE(after.contains(journal)) << "round " << round << " lost a voyage";
            ASSERT_EQ(after[journal].mid(0, points.size()), points) << "round " << round;
        }
        ASSERT_EQ(storedVessel(), vessel) << "round " << round;
    }

    QStringList tally;
    // Routes that were never spoiled are listed with 0, so gaps in a short run can be seen.
    for (const auto &[route, name] : everyRoute)
        tally.append(QStringLiteral("%1 %2").arg(badAnswers.value(route)).arg(QLatin1String(name)));
    // The memory figures are for reading only; no check depends on them.
    trial::report(
        "misbehaving service",
        QString::asprintf("%d rounds of %lld routes and %lld bad bodies, %lld requests, misanswered: "
                          "%s; %lld refused, %.1f s, resident memory %lld KiB at start and %lld "
                          "KiB at the end",
                          rounds, qsizetype(std::size(everyRoute)), bodies.size(), requests,
                          qPrintable(tally.join(u", ")), service.refusals().size(), stopwatch.seconds(),
                          memoryAtStart, trial::residentKiB()));
}

} // namespace
} // namespace pelorin
