// The whole app behind a web host that plays every trick that an honest server never would.

#include "HostilePeer.h"
#include "Errands.h"
#include "Trial.h"
#include "platform/Http.h"

namespace pelorin {
namespace {

using Trick = trial::HostilePeer::Trick;

constexpr trial::HostilePeer::Sizes quick{
    .endless = HttpClient::answerLimit + (1 << 20),
    .bomb = 2 * HttpClient::answerLimit,
};
constexpr trial::HostilePeer::Sizes full{
    .endless = qint64(64) << 20,
    .bomb = qint64(1) << 30,
};

struct HostilePeerTest : trial::Errands {
    void SetUp() override
    {
        useHost(peer.address());
        // An answer that trickles in outlasts this, and is left to the app's own time-out.
        options.device.patience = 300ms;
    }

    trial::HostilePeer peer{service.address(), trial::isFull() ? full : quick};
};

TEST_F(HostilePeerTest, NoTrickLeaksTheSessionStopsTheAppOrHarmsWhatItStored)
{
    // Honest, the peer passes every route of the app on.
    errands();
    EXPECT_EQ(refused, QStringList());
    for (const auto &[route, name] : trial::everyRoute)
        EXPECT_GT(service.count(route), 0) << "no errand reaches the " << name << " through the peer";
    run("event exit");
    const QJsonObject vessel = storedVessel();
    ASSERT_EQ(vessel["sname"], "ALBA");

    trial::Dice dice(trial::seed());
    const int rounds = trial::size(5, 40);
    const trial::Stopwatch stopwatch;
    const qint64 memoryAtStart = trial::residentKiB();
    for (int round = 0; round < rounds; ++round) {
        const auto before = voyages();
        signInAgain();
        if (round % 4 == 0) {
            // Every route is sent to the other host once, by one of the two redirects in turn.
            peer.choose = [sentAway = std::make_shared<QSet<QByteArray>>(), round](const QByteArray &path) {
                const QByteArray route = trial::HostilePeer::routeOf(path);
                if (sentAway->contains(route))
                    return Trick::Honest;
                sentAway->insert(route);
                return (sentAway->size() + round / 4) % 2 ? Trick::RedirectAway
                                                          : Trick::RedirectAwayKeepingTheMethod;
            };
        } else {
            const double share = dice.real(0.05, 0.4);
            peer.choose = [&dice, share](const QByteArray &) {
                return dice.chance(share) ? Trick(dice.between(1, trial::HostilePeer::tricks - 1))
                                          : Trick::Honest;
            };
        }
        errands();
        run("event exit");

        const auto after = voyages();
        for (const auto &[journal, points] : before.asKeyValueRange()) {
            ASSERT_TRUE(after.contains(journal)) << "round " << round << " lost a voyage";
            ASSERT_EQ(after[journal].mid(0, points.size()), points) << "round " << round;
        }
        ASSERT_EQ(storedVessel(), vessel) << "round " << round;
    }
    EXPECT_EQ(peer.arrivedElsewhere(), QByteArray());

    // Honest again, the peer finds the app reporting as before, once the skipper has picked the vessel
    // again: a boat registration that the errands left unfinished leaves none picked.
    peer.choose = {};
    signInAgain();
    store("myVesselSelected", 1);
    service.clearRequests();
    const qsizetype refusalsBefore = service.refusals().size();
    launchReady();
    startReporting();
    sail(5min);
    EXPECT_GT(service.count(standin::Route::Position), 0);
    EXPECT_EQ(service.refusals().mid(refusalsBefore), QStringList());

    QStringList tally;
    for (const auto &[trick, times] : peer.played.asKeyValueRange())
        tally.append(QStringLiteral("%1 %2").arg(times).arg(QLatin1String(trial::HostilePeer::name(trick))));
    trial::report(
        "hostile peer",
        QString::asprintf("%d rounds, %s, %lld refused, %.1f s, resident memory %lld KiB at start and "
                          "%lld KiB at the end",
                          rounds, qPrintable(tally.join(u", ")), service.refusals().size(),
                          stopwatch.seconds(), memoryAtStart, trial::residentKiB()));
}

} // namespace
} // namespace pelorin
