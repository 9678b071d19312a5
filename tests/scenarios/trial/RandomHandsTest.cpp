// Random use of every kind of input, with Back as the way home.

#include "Trial.h"
#include "support/Sailing.h"

#include <QSet>

#include <deque>

namespace pelorin {
namespace {

// Throws seeded random taps, drags, keys, resizes, position fixes, app events, typed text and
// waits at the running app, and checks at intervals that Back still leads to the main screen.
// Commands go through act, which keeps the latest ones so that a failure can print how the app got
// there. The state is read after each event to collect the screens seen, and the run ends by
// printing its figures. The limit below is the largest count that goHome returns: it looks for
// home after 12 presses, but not after a 13th.
constexpr int mostBacksHome = 12;
/// Controls of every screen, by path.
const QStringList controls{"bButtonsSize7",
                           "bCancel",
                           "bClose",
                           "bContinueAnyway",
                           "bCopy",
                           "bCopyEmail",
                           "bDelete",
                           "bDeleteAccount",
                           "bDestination",
                           "bDontShow",
                           "bExport",
                           "bFlag",
                           "bGPX",
                           "bGotIt",
                           "bHide",
                           "bLoginLogout",
                           "bNoThanks",
                           "bNotification3",
                           "bNow",
                           "bOK",
                           "bPasswordShowHide",
                           "bPleasure",
                           "bPosition1",
                           "bPosition3",
                           "bPositionInfo",
                           "bRememberMe",
                           "bRemoveDestination",
                           "bRemoveFlag",
                           "bRename",
                           "bResetFilters",
                           "bSettingsLastPositionReceived",
                           "bSettingsLogin",
                           "bSettingsMyVessels",
                           "bSettingsPerformance",
                           "bSettingsPleasure.filtersClip",
                           "bSettingsTerms",
                           "bSetup",
                           "bSetup.tapclip",
                           "bStartCruising",
                           "bStatic2",
                           "bStop",
                           "bUTC",
                           "bUpdatelater.tapclip",
                           "blurClipBitmapContainer",
                           "bsub_56",
                           "errorClip",
                           "fasaDown.bLogin",
                           "fasaDown.bOK",
                           "fasaDown.bRegisterNew",
                           "fasaDown.bStartCruising",
                           "fasaDown.messageClip",
                           "fasaUp.bBack",
                           "leftClip",
                           "leftClip.bOK",
                           "longListUp.bBack",
                           "longListUp.bClose",
                           "longListUp.longlist",
                           "longListUp.noAssetsClip",
                           "messageClip.bClose",
                           "messageClip.bCountry",
                           "messageClip.bEmail",
                           "messageClip.bLoginGoogle",
                           "messageClip.bOK",
                           "messageClip.bPassword",
                           "messageClip.bStep2",
                           "messageClip.back",
                           "messageClip.clip1",
                           "messageClip.clip2",
                           "messageClip.fasaDown.bLogin",
                           "messageClip.loadingClip",
                           "messageClip.longlist",
                           "noAssetsClip",
                           "scrollListClip.clip2",
                           "scrollListClip.clip8",
                           "stext",
                           "testtext",
                           "textfitscreen",
                           "userinputMC",
                           "veskClip",
                           "veskClip.bSetup",
                           "veskClip.bStart",
                           "veskClip.bStop",
                           "veskClip.bUpdateVoyage",
                           "webViewButtonsClip",
                           "webViewButtonsClip.back",
                           "clip1",
                           "clip2",
                           "clip3",
                           "clip8"};

struct RandomHandsTest : Sailing {
    // Random points are drawn from this size. A resize updates it first, so later points use the
    // new limits; at 1080 by 1920, x runs from 0 to 1079.
    QSize surface{1080, 1920};
    std::deque<QString> recent;

    /// Runs a command that may be refused, and keeps it for the message of a failure.
    void act(const QString &command)
    {
        recent.push_back(command);
        // goHome adds at most 14 commands of its own, one activate and 13 Backs, so a failure
        // message still shows the last 26 random commands before them.
        if (recent.size() > 40)
            recent.pop_front();
        accepts(command);
    }

    bool isHome()
    {
        // One reply answers for all three parts, so they describe the same moment. A closed dialog
        // reads "off", while a closed drawer or picker reads as empty text.
        const QJsonObject now = run("state");
        return now["dialog"] == "off" && now["drawer"] == "" && now["picker"] == "";
    }

    /// Presses Back until the main screen shows, and says how often.
    int goHome()
    {
        // A random deactivate may have come last, so the app is activated before the first Back.
        act("event activate");
        // Home is checked before each press, so 0 means that nothing was open. A dialog over a
        // drawer, each closed by one Back, would give 2.
        for (int backs = 0; backs <= mostBacksHome; ++backs) {
            if (isHome())
                return backs;
            act("key back");
        }
        return -1;
    }

    QString history() const
    {
        QStringList lines(recent.begin(), recent.end());
        return lines.join(u'\n');
    }
};

TEST_F(RandomHandsTest, NothingBreaksAndBackAlwaysLeadsHome)
{
    // The choices all come from this one generator, so adding or removing a draw shifts the
    // choices after it and changes what a known seed replays.
    trial::Dice dice(trial::seed());
    const int events = trial::size(1500, 100000);
    // At 1500 events this gives 6 trips home, and at 100000 it gives 400. In between, screens stay
    // as the events left them, so deeper ones can be reached.
    const int homeEvery = 250;
    const trial::Stopwatch stopwatch;
    launchReady();
    // Read once the app is up, so that the cost of starting doesn't look like growth. The memory
    // figures are printed, not asserted.
    const qint64 memoryAtStart = trial::residentKiB();

    int mostBacks = 0;
    qint64 memoryHalfWay = 0;
    QSet<QString> seen;
    const auto point = [&] {
        return QPoint(dice.between(0, surface.width() - 1), dice.between(0, surface.height() - 1));
    };
    for (int event = 1; event <= events; ++event) {
        // One roll picks the kind of input, and the gap between two thresholds is its share in
        // percent: taps by path take 22, and presses at a point take 40 - 22 = 18. A new kind has
        // to take its share from another.
        const int roll = dice.between(0, 99);
        if (roll < 22) {
            // The path is drawn without asking whether that control is on the screen, so a tap may
            // well be refused, which act allows.
            act("tap " + controls.at(dice.between(0, int(controls.size()) - 1)));
        } else if (roll < 40) {
            // Start and end are the same point, so this is a short press in place; the next branch
            // draws two points and moves.
            const QPoint at = point();
            act(QString::asprintf("drag %d %d %d %d %d", at.x(), at.y(), at.x(), at.y(),
                                  dice.between(30, 120)));
        } else if (roll < 52) {
            const QPoint from = point();
            const QPoint to = point();
            act(QString::asprintf("drag %d %d %d %d %d", from.x(), from.y(), to.x(), to.y(),
                                  dice.between(50, 900)));
        } else if (roll < 62) {
            act("key back");
        } else if (roll < 66) {
            act("key enter");
        } else if (roll < 68) {
            // Half of the resizes swap the sides, as a turned device does: 1080 by 1920 becomes
            // 1920 by 1080.
            surface = dice.chance(0.5) ? surface.transposed()
                                       : QSize(dice.between(320, 2400), dice.between(320, 2400));
            act(QString::asprintf("resize %d %d", surface.width(), surface.height()));
        } else if (roll < 82) {
            // One value in ten may lie anywhere on the globe. Latitude and longitude roll apart,
            // so about 0.9 x 0.9 = 81 fixes in 100 draw both from the small area.
            const double latitude = dice.chance(0.1) ? dice.real(-90, 90) : dice.real(37.6, 38.1);
            const double longitude = dice.chance(0.1) ? dice.real(-180, 180) : dice.real(23.3, 23.9);
            act(QString::asprintf(
                "fix %.6f %.6f %s %s %.1f", latitude, longitude,
                dice.chance(0.05) ? "nan" : qPrintable(QString::number(dice.between(1, 40))),
                dice.chance(0.05) ? "nan" : qPrintable(QString::number(dice.real(0, 12), 'f', 2)),
                dice.real(-5, 30)));
        } else if (roll < 88) {
            act("event "
                + QString::fromUtf8(dice.pick(std::array{"deactivate", "activate", "activate", "network"})));
        } else if (roll < 92) {
            act("type "
                + QString::fromUtf8(dice.pick(std::array{"", "ALBA", "237012345", "Piraeus", "x@y.z", "-1",
                                                         "99999999999", "  ", "ΑΘΗΝΑ 🚢", "%00'\"<b>"})));
        } else {
            act(QString::asprintf("wait %d", dice.between(100, 90000)));
        }

        const QJsonObject now = run("state");
        // The three parts make one key, so the same dialog over another drawer counts as another
        // screen. The main screen itself is "off//".
        seen.insert(now["dialog"].toString() + u'/' + now["drawer"].toString() + u'/'
                    + now["picker"].toString());
        // Event 750 of 1500. A figure from the middle helps to tell growth that levels off from
        // growth that goes on.
        if (event == events / 2)
            memoryHalfWay = trial::residentKiB();
        // The last event is included, so a run whose length isn't a multiple of 250 still ends
        // with a trip home.
        if (event % homeEvery == 0 || event == events) {
            const int backs = goHome();
            ASSERT_GE(backs, 0) << "after event " << event << ", still at " << qPrintable(dialog()) << " / "
                                << qPrintable(state("drawer").toString()) << "; the last commands:\n"
                                << qPrintable(history());
            mostBacks = std::max(mostBacks, backs);
        }
    }

    // Random hands that never leave the main screen prove nothing.
    EXPECT_GE(seen.size(), 4) << qPrintable(QStringList(seen.begin(), seen.end()).join(u' '));
    trial::report(
        "random hands",
        QString::asprintf("%d events, %lld screens seen, at most %d backs home, %.1f s, resident memory "
                          "%lld KiB at start, %lld KiB half way and %lld KiB at the end",
                          events, seen.size(), mostBacks, stopwatch.seconds(), memoryAtStart, memoryHalfWay,
                          trial::residentKiB()));
}

} // namespace
} // namespace pelorin
