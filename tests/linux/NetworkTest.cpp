/*
 * Records each shape of network, delivers its chunks by each of the three sources and expects the
 * judge to find no fault. A further test turns to the judge itself: it makes deliveries straight
 * from the followed track, without the app, and spoils them in one way at a time. There the judge
 * must show just the faults that belong to the case, so that a sound verdict in the first tests
 * means something.
 */
#include "linux/Network.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

using network::Delivery;
using network::Fault;
using network::Shape;
using network::Source;

/// Two minutes: each receiver's every way of writing, and a turn.
constexpr int seconds = 120;
constexpr quint32 seed = 7;

class Networks : public testing::TestWithParam<Shape>
{
protected:
    static void expectSound(Source source)
    {
        const network::Recording recording = network::record(GetParam(), seed, seconds);
        const QList<Delivery> deliveries = network::deliver(recording.chunks, source);
        const network::Verdict verdict = network::judge(recording, deliveries, source);
        EXPECT_TRUE(verdict.isSound()) << verdict.summary().toStdString();
    }
};

// Of each network, every position delivered is of the followed receiver, once, with its own speed,
// altitude and accuracy, and every one of its moments is delivered.
TEST_P(Networks, TheReadingGivesTheFollowedReceiverWhole)
{
    expectSound(Source::Reading);
}

// The same, and each position within 0.5 s of its first sentence.
TEST_P(Networks, ALinkGivesTheFollowedReceiverWholeAndInTime)
{
    expectSound(Source::Link);
}

// The same, at the pace of the receiver's clock.
TEST_P(Networks, AReplayGivesTheFollowedReceiverWholeAtItsPace)
{
    expectSound(Source::Replay);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Networks, testing::ValuesIn(network::shapes),
                         [](const testing::TestParamInfo<Shape> &info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores.
                             return network::nameOf(info.param);
                         });

TEST(NetworkJudge, FindsWhatASkipperWouldFindWrong)
{
    const network::Recording yacht = network::record(Shape::Yacht, seed, 30);
    const network::Track &plotter = yacht.tracks[0];
    // The plotter's own moments, each delivered as its first sentence comes.
    QList<Delivery> own;
    // Heard at the very time of writing, the shortest wait that the judge takes: one below 0 ms
    // would count as late.
    for (const network::Moment &moment : plotter.moments)
        own.append({{moment.latitude, moment.longitude, moment.accuracy, moment.speed, moment.altitude},
                    moment.written});
    // Unspoilt, the deliveries must pass from every source, or a fault below could not be put down
    // to its case.
    for (const Source source : {Source::Reading, Source::Link, Source::Replay})
        EXPECT_TRUE(network::judge(yacht, own, source).isSound()) << int(source);

    const network::Moment &other = yacht.tracks[2].moments[1];
    struct Case {
        const char *what;
        std::function<void(QList<Delivery> &)> spoil;
        QList<Fault> faults;
    };
    // Each case spoils an update from the fourth index on, since the judge excuses lacking values
    // and late times in the first three.
    const Case cases[] = {
        {"a late repeat",
         [](QList<Delivery> &updates) {
             // Moment 2 comes again after moment 3, so it is a repeat, and the course made good
             // back to it is the reverse of the receiver's own. Moment 4 still follows as new,
             // because the judge keeps 3 as the newest delivered.
             updates.insert(4, {updates[2].update, updates[3].heard + 100ms});
         },
         {Fault::Repeated, Fault::Course}},
        {"the second receiver's place",
         [&](QList<Delivery> &updates) {
             // An update off the track delivers no moment, so the one whose place it lost is
             // missed too.
             updates[5].update.latitude = other.latitude;
             updates[5].update.longitude = other.longitude;
         },
         {Fault::OffTrack, Fault::Missed}},
        {"a GLL alone",
         [](QList<Delivery> &updates) { updates[4].update.speed = updates[4].update.altitude = qQNaN(); },
         {Fault::Speed, Fault::Altitude}},
        {"the second receiver's speed, or the first's at half",
         [](QList<Delivery> &updates) { updates[6].update.speed /= 2; },
         {Fault::Speed}},
        {"an altitude of long ago",
         [&](QList<Delivery> &updates) { updates[9].update.altitude = updates[0].update.altitude + 5; },
         {Fault::Altitude}},
        {"a coarse HDOP",
         [](QList<Delivery> &updates) { updates[7].update.accuracy = 18; },
         {Fault::Accuracy}},
        {"late", [](QList<Delivery> &updates) { updates[8].heard += 1500ms; }, {Fault::Late, Fault::Pace}},
        {"a moment lost", [](QList<Delivery> &updates) { updates.removeAt(10); }, {Fault::Missed}},
    };
    for (const auto &[what, spoil, faults] : cases) {
        // A fresh copy for each case, so that the spoilings do not add up.
        QList<Delivery> updates = own;
        spoil(updates);
        for (const Source source : {Source::Link, Source::Replay}) {
            const network::Verdict verdict = network::judge(yacht, updates, source);
            for (int fault = 0; fault < network::faultCount; ++fault) {
                // The judge looks at the wait only on a link and at the pace only in a replay. The
                // 1500 ms of the late case exceed both limits, 500 ms and 1 s, yet show as one
                // fault in each source.
                const bool isShown = faults.contains(Fault(fault))
                                     && (Fault(fault) != Fault::Late || source == Source::Link)
                                     && (Fault(fault) != Fault::Pace || source == Source::Replay);
                // Every kind is compared, so a fault that the case does not list fails the test as
                // much as one that stays away.
                EXPECT_EQ(verdict.counts[fault] > 0, isShown)
                    << what << ", fault " << fault << ": " << verdict.summary().toStdString();
            }
        }
    }
}

} // namespace
} // namespace pelorin
