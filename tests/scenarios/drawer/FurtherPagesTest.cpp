#include "DrawerScenario.h"

#include "app/AppMain.h"

#include <QQuickItem>

namespace pelorin {
namespace {

/// The pages that no row of the menu leads to, opened as the driver opens them.
struct FurtherPagesTest : DrawerScenario {
    void SetUp() override { start(); }

    void start()
    {
        launch();
        wait(2s);
        for (int left = 3; left > 0 && dialog() != "off"; --left)
            back();
    }

    void open(const QString &page)
    {
        run("open page " + page);
        wait(100ms);
    }

    QString title() { return state("drawer").toString(); }
    const SendErrorWarning &sendError() { return app().sailing.sendError; }

    void swipe(const QString &path, double distance)
    {
        const QPointF from = rect(path).center();
        wait(300ms);
        hand().drag(from, from + QPointF(distance, 0), 160ms);
        wait(300ms);
    }

    /// Moves the finger from the thumb by \a offset, in surface pixels.
    void dragThumb(const QString &slider, QPointF offset)
    {
        const QPointF from(rect(slider + ".sliderbutton").center().x(),
                           rect(slider + ".sliderback").center().y());
        wait(300ms);
        hand().press(from);
        hand().slide(from, from + offset, 300ms);
        wait(50ms);
        hand().release(from + offset);
        wait(300ms);
    }
};

TEST_F(FurtherPagesTest, TheDrawerOpensOnThePageThatItsWordNamesAndStaysOpenForTheNext)
{
    const std::pair<QString, QString> words[] = {
        {"map", "MAP OPTIONS"},      {"layers", "LAYERS OPTIONS"}, {"ports", "PORT OPTIONS"},
        {"position", "MY POSITION"}, {"time", "UNITS & TIME"},     {"cruise", "CRUISE MODE"},
        {"alerts", "ALERTS"},        {"ships", "SETTINGS"},        {"show", "SETTINGS"},
    };
    for (const auto &[word, heading] : words) {
        app().settings.drawer.doOptions(word);
        wait(600ms);
        EXPECT_EQ(title(), heading) << qPrintable(word);
    }
    app().settings.drawer.doOptions();
    wait(600ms);
    EXPECT_EQ(title(), "");
}

TEST_F(FurtherPagesTest, TheWarningSwitchFollowsATapAndADragAndShowsTheWarningBeingGiven)
{
    open("clipCruiseModeVesk");
    EXPECT_EQ(segment("bWakeApp"), "on");

    swipe("bWakeApp", -200);
    EXPECT_TRUE(sendError().isDontShowErrorSendingWarning());
    EXPECT_EQ(segment("bWakeApp"), "off");

    tap("bWakeApp");
    wait(100ms);
    EXPECT_FALSE(sendError().isDontShowErrorSendingWarning());
    EXPECT_EQ(segment("bWakeApp"), "on");

    // The projected courses have no setter yet: a drag moves the face, the next render puts it back.
    tap("bEstimated");
    swipe("bProjected", 200);
    EXPECT_EQ(segment("bProjected"), "on");
    tap("bCompass2");
    EXPECT_EQ(segment("bProjected"), "off");
    EXPECT_EQ(segment("bCompass2"), "on");
}

TEST_F(FurtherPagesTest, TheRadiusSliderFollowsASidewaysDragAndLetsAnUpwardOneScroll)
{
    run("resize 1080 1200");
    open("clipMyPosition");
    EXPECT_EQ(text("textMaxDistance"), "10 NM");

    dragThumb("sliderNearme", {1000, 0});
    EXPECT_EQ(text("textMaxDistance"), "100 NM");
    EXPECT_NEAR(hand().find("nearmecircle").item()->scale(), 1.0, 1e-9);

    const double top = rect("sliderNearme").top();
    dragThumb("sliderNearme", {0, -150});
    EXPECT_LT(rect("sliderNearme").top(), top - 50);
    EXPECT_EQ(text("textMaxDistance"), "100 NM");

    open("clipMyPosition");
    EXPECT_EQ(text("textMaxDistance"), "100 NM");
}

TEST_F(FurtherPagesTest, BackWalksFromTheAlertsToTheMenuAndOutOfTheDrawer)
{
    open("clipCruiseModeVesk");
    tap("bAlerts");
    wait(500ms);
    EXPECT_EQ(title(), "ALERTS");
    back();
    wait(500ms);
    EXPECT_EQ(title(), "SETTINGS");
    back();
    wait(500ms);
    EXPECT_EQ(title(), "");

    // Back from the storms would go to a weather page that never opens.
    open("clipTropicalStorms");
    back();
    wait(500ms);
    EXPECT_TRUE(isVisible("clipTropicalStorms"));
}

TEST_F(FurtherPagesTest, TheTimeWaitsForTheFlashWhileTheUnitsActAtOnceAndAllAreKept)
{
    open("clipTime");
    EXPECT_EQ(segment("bDefault"), "on");
    const QString decimal = text("latlontext");
    EXPECT_TRUE(decimal.startsWith("eg. ")) << qPrintable(decimal);

    run("tap bUTC");
    EXPECT_EQ(segment("bUTC"), "off");
    wait(200ms);
    EXPECT_EQ(segment("bUTC"), "on");
    EXPECT_EQ(segment("bDefault"), "off");

    tap("bDMD");
    EXPECT_NE(text("latlontext"), decimal);
    EXPECT_TRUE(text("latlontext").contains('\'')) << qPrintable(text("latlontext"));
    tap("bWind5");

    relaunch();
    wait(2s);
    open("clipTime");
    EXPECT_EQ(segment("bUTC"), "on");
    EXPECT_EQ(segment("bDMD"), "on");
    EXPECT_EQ(segment("bWind5"), "on");
}

TEST_F(FurtherPagesTest, ACodeThatNoButtonStandsForLightsNoneAndIsKeptUntilAChoice)
{
    store("unitWind", "furlongs");
    store("latlonrep", "sexagesimal");
    store("timerep", "GMT");
    start();
    run("open dialog time");
    EXPECT_EQ(segment("messageClip.bDefault"), "off");
    back();
    open("clipTime");
    EXPECT_EQ(segment("clipTime.bDefault"), "off");
    EXPECT_EQ(chosen("bWind", 5), QList<int>{});
    EXPECT_EQ(segment("bDecimal") + segment("bDMS") + segment("bDMD"), "offoffoff");
    EXPECT_EQ(chosen("bDistance", 3), QList{1});
    EXPECT_TRUE(text("latlontext").startsWith("eg. ")) << qPrintable(text("latlontext"));

    tap("bDMS");
    relaunch();
    wait(2s);
    open("clipTime");
    EXPECT_EQ(chosen("bWind", 5), QList<int>{});
    EXPECT_EQ(segment("bDMS"), "on");
    tap("bWind2");
    EXPECT_EQ(chosen("bWind", 5), QList{2});
}

TEST_F(FurtherPagesTest, TheStoredSpeedLabelIsTheOneThatBothPagesShow)
{
    store("iscruisevesselspeed", "true");
    start();
    open("clipCruiseModeVesk");
    EXPECT_EQ(segment("bInfo3"), "on");
    open("clipVesselDisplayAdvanced");
    EXPECT_EQ(segment("bInfo2"), "on");
    EXPECT_TRUE(isVisible("bRemoveLabels"));
}

TEST_F(FurtherPagesTest, AMapChoiceClosesTheDrawerOnAPhoneWhileItsSwitchesChooseNothing)
{
    open("clipMapDisplayVesk");
    tap("bMapScale");
    wait(100ms);
    EXPECT_EQ(segment("bMapScale"), "off");

    tap("bMap2");
    wait(300ms);
    EXPECT_EQ(title(), "");
    open("clipMapDisplayVesk");
    EXPECT_EQ(segment("bMap2"), "on");
    EXPECT_EQ(segment("bMap1"), "off");
}

TEST_F(FurtherPagesTest, TheLayersShowTheVesselsAloneAndADimmedPortTakesNoTap)
{
    open("clipLayersVesk");
    EXPECT_EQ(segment("bShipsGroup"), "on");
    for (const QString &layer : QStringList{"bPortsGroup", "bPorts", "bMarinas", "bAnchorages", "bLights"})
        EXPECT_EQ(segment(layer), "off") << qPrintable(layer);
    tap("bLights");
    wait(100ms);
    EXPECT_EQ(segment("bLights"), "off");
}

TEST_F(FurtherPagesTest, TheKeepAwakeChoiceAppliesAtOnce)
{
    open("clipCruiseModeVesk");
    tap("bAwake1");
    EXPECT_TRUE(state("keepAwake").toBool());
    EXPECT_EQ(segment("bAwake1"), "on");
    tap("bAwake2");
    EXPECT_FALSE(state("keepAwake").toBool());
    EXPECT_EQ(text("speedtext"), "- / -");
    EXPECT_EQ(text("distancetext"), "-");
}

} // namespace
} // namespace pelorin
