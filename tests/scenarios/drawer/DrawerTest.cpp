#include "DrawerScenario.h"

namespace pelorin {
namespace {

const QString veil = "blurClipOptionsBitmapContainer";

struct DrawerTest : DrawerScenario {
    /// A slow drag at mid-height, whose last move is \a lastMove pixels long.
    void dragEdge(double from, double to, double lastMove = 1)
    {
        wait(300ms);
        hand().press({from, 1500});
        hand().slide({from, 1500}, {to - lastMove, 1500}, 1s);
        hand().move({to, 1500});
        hand().release({to, 1500});
        wait(600ms);
    }
};

TEST_F(DrawerTest, SlidesOpenFromItsButtonAndShutFromATapBesideIt)
{
    launchReady();
    tap("bSetup");
    EXPECT_EQ(drawer(), "SETTINGS");
    EXPECT_LT(edge(), openEdge);
    wait(500ms);
    EXPECT_EQ(edge(), openEdge);
    EXPECT_TRUE(isVisible(veil));
    EXPECT_FALSE(isVisible("bSetup"));
    EXPECT_FALSE(device().frames.isTicking()) << "an open drawer must let the app sleep";

    hand().tap(QPointF(400, 1700));
    EXPECT_EQ(drawer(), "SETTINGS");
    hand().tap(QPointF(900, 1700));
    EXPECT_EQ(drawer(), "");
    EXPECT_TRUE(isVisible("leftClip") && isVisible("bSetup"));
    EXPECT_FALSE(isVisible(veil) || isVisible("clipMain"));
    wait(520ms);
    EXPECT_FALSE(isVisible("leftClip"));
}

TEST_F(DrawerTest, MakesEachPageWhenItIsFirstShown)
{
    launchReady();
    for (const char *page :
         {"clipMain", "clipLogin", "clipPerformance", "clipReportingIntervals", "clipVesselDisplayAdvanced"})
        EXPECT_FALSE(accepts(QStringLiteral("view ") + QLatin1String(page))) << page;
    openDrawer();
    EXPECT_TRUE(accepts("view clipMain"));
    EXPECT_FALSE(accepts("view clipLogin"));
    run("open page clipVesselDisplayAdvanced");
    EXPECT_EQ(drawer(), "ADVANCED MAP");
}

TEST_F(DrawerTest, BackWalksUpAndOkCloses)
{
    launchReady();
    const std::pair<QString, QString> rows[]{{"bSettingsLogin", "MY ACCOUNT"},
                                             {"bSettingsReportingIntervals", "REP.INTERVALS"},
                                             {"bSettingsPerformance", "PERFORMANCE"}};
    openDrawer();
    for (const auto &[row, title] : rows) {
        tap(row);
        EXPECT_EQ(text("oText"), title);
        EXPECT_TRUE(isVisible("leftClip.bOK"));
        tap("bHide");
        EXPECT_EQ(drawer(), "SETTINGS");
        EXPECT_GT(rect("clipMain").left(), 0) << "the way back comes from the right";
        EXPECT_FALSE(isVisible("leftClip.bOK"));
    }

    tap("bSettingsPerformance");
    EXPECT_LT(rect("clipPerformance").left(), 0);
    run("open dialog nogps");
    for (const QString &title : QStringList{"PERFORMANCE", "SETTINGS", ""}) {
        back();
        EXPECT_EQ(drawer(), title);
    }

    openRow("bSettingsPerformance");
    tap("leftClip.bOK");
    EXPECT_EQ(drawer(), "");
    openDrawer();
    EXPECT_EQ(drawer(), "SETTINGS");
    EXPECT_EQ(edge(), openEdge);
}

TEST_F(DrawerTest, APageThatOpensAfterTheCloseDoesNotLingerUnderTheMenu)
{
    launchReady();
    openDrawer();
    run("tap bSettingsPerformance");
    back();
    wait(1s);
    openDrawer();
    EXPECT_TRUE(isVisible("clipMain"));
    EXPECT_FALSE(isVisible("clipPerformance"));
}

TEST_F(DrawerTest, FollowsAFingerFromTheLeftEdge)
{
    launchReady();
    wait(300ms);
    hand().press({10, 900});
    hand().slide({10, 900}, {210, 900}, 300ms);
    EXPECT_EQ(edge(), 210);
    EXPECT_DOUBLE_EQ(opacity(veil), 0.5);
    EXPECT_TRUE(isVisible("bSettingsLogin"));
    EXPECT_EQ(drawer(), "");
}

TEST_F(DrawerTest, ADragEndsByItsPlaceOrByItsLastMove)
{
    const struct {
        bool wasOpen;
        double from, to, lastMove;
        bool open;
    } drags[]{
        {false, 10, 421, 1, true},   {false, 10, 420, 10, false}, {false, 10, 200, 11, true},
        {false, 61, 800, 1, false},  {true, 800, 500, -7, true},  {true, 800, 500, -8, false},
        {true, 800, 300, -1, false}, {true, 1000, 900, -8, true},
    };
    for (const auto &[wasOpen, from, to, lastMove, open] : drags) {
        SCOPED_TRACE(testing::Message() << from << " to " << to << " by " << lastMove);
        launchReady();
        if (wasOpen)
            openDrawer();
        dragEdge(from, to, lastMove);
        EXPECT_EQ(drawer(), open ? QString("SETTINGS") : QString());
        EXPECT_EQ(edge(), open ? openEdge : 0);
        EXPECT_EQ(isVisible("bSetup"), !open);
    }
}

TEST_F(DrawerTest, ADragEndsWithTheFingerEvenRightAfterAnother)
{
    launchReady();
    run("drag 40 20 1000 900 700");
    // Its release comes too soon after the last to count as one.
    run("drag 360 980 40 670 150");
    wait(600ms);
    EXPECT_EQ(edge(), openEdge) << "the drawer settles";
    back();
    EXPECT_EQ(drawer(), "");
}

TEST_F(DrawerTest, AShortFlickOpensItAndIsNoTap)
{
    launchReady();
    wait(300ms);
    hand().press({5, 260});
    hand().move({40, 260});
    hand().move({95, 260});
    hand().release({95, 260});
    wait(1s);
    EXPECT_EQ(drawer(), "SETTINGS");
    EXPECT_EQ(edge(), openEdge);
}

TEST_F(DrawerTest, OnlyAHeldPressDragsWithoutSlack)
{
    launchReady();
    openDrawer();
    hand().press({600, 1500});
    hand().move({595, 1500});
    hand().move({590, 1500});
    EXPECT_EQ(edge(), openEdge);
    wait(400ms);
    hand().move({589, 1500});
    hand().move({586, 1500});
    EXPECT_DOUBLE_EQ(edge(), openEdge - 3);

    back();
    EXPECT_EQ(drawer(), "SETTINGS") << "the drag decides";
}

TEST_F(DrawerTest, ADialogKeepsItFromBeingPulledOut)
{
    launchReady();
    run("open dialog nogps");
    dragEdge(10, 800);
    EXPECT_FALSE(isVisible("leftClip"));
}

TEST_F(DrawerTest, AThumbHeldInASliderDialogDoesNotDragIt)
{
    launchReady();
    openDrawer();
    tap("bSettingsPerformance");
    const QString page = drawer();
    for (const QString &dialog : QStringList{"alternativeSlider", "generalSlider"}) {
        run("open dialog " + dialog);
        const QRectF track = rect("messageClip.sliderback");
        ASSERT_LT(track.left(), openEdge - 100) << "the track lies over the drawer";
        const QPointF from(track.left() + 60, track.center().y());
        hand().press(from);
        hand().slide(from, from + QPointF(120, 0), 300ms);
        hand().slide(from + QPointF(120, 0), from, 300ms);
        EXPECT_EQ(edge(), openEdge) << qPrintable(dialog);
        hand().release(from);
        back();
        wait(600ms);
        EXPECT_EQ(drawer(), page) << qPrintable(dialog);
        EXPECT_EQ(edge(), openEdge);
    }
}

TEST_F(DrawerTest, ScrollsInsteadOfClosingAndShowsEachPageFromItsTop)
{
    launchReady();
    openDrawer();
    run("resize 1920 1080");
    const double top = rect("clipMain").top();
    run("drag 700 900 300 400 600");
    wait(3s);
    EXPECT_EQ(edge(), openEdge);
    EXPECT_LT(rect("clipMain").top(), top);
    EXPECT_LE(rect("bSettingsPastVoyages").bottom(), 1080.5);

    tap("bSettingsPerformance");
    EXPECT_EQ(rect("clipPerformance").top(), top);
}

TEST_F(DrawerTest, TheWheelScrollsItUnlessADialogLiesOverIt)
{
    launchReady();
    openDrawer();
    run("resize 1920 1080");
    const double top = rect("clipMain").top();
    run("open dialog nogps");
    run("wheel 700 900 0 -2");
    EXPECT_EQ(rect("clipMain").top(), top);

    back();
    run("wheel 700 900 0 -2");
    EXPECT_LT(rect("clipMain").top(), top);
    EXPECT_EQ(edge(), openEdge);
    EXPECT_EQ(drawer(), "SETTINGS");
}

TEST_F(DrawerTest, ATabletHasNoVeilAndNoFittedSize)
{
    options.device.size = {800, 1280};
    options.device.dpi = 160;
    launchReady();
    openRow("bSettingsPerformance");
    EXPECT_FALSE(isVisible(veil));
    EXPECT_FALSE(isVisible("bButtonsSize7") || isVisible("textfitscreen"));

    launchReady();
    openRow("bSettingsPerformance");
    EXPECT_FALSE(isVisible("bButtonsSize7")) << "a launch that keeps its scales knows the class too";
}

} // namespace
} // namespace pelorin
