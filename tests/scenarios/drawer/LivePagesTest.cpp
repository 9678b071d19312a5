#include "DrawerScenario.h"

#include "app/AppMain.h"

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>

namespace pelorin {
namespace {

using PerformancePageTest = DrawerScenario;
using AccountPageTest = DrawerScenario;
using MainMenuTest = DrawerScenario;
using IntervalsPageTest = DrawerScenario;

// The right edge of the drawer serves as the measure of the scale: 280 at scale 1, so 560 at size
// 4 and 945 at size 7. Size 6 is dimmed to 0.5 here, and the second step taps it to show that a
// dimmed size is ignored: size 4 and the edge at 560 both stay.
TEST_F(PerformancePageTest, AButtonSizeRescalesTheScreenAndIsKept)
{
    launchReady();
    openRow("bSettingsPerformance");
    EXPECT_EQ(opacity("bButtonsSize6"), 0.5);
    const struct {
        int tapped, chosen;
        double scale;
    } steps[]{{4, 4, 2}, {6, 4, 2}, {2, 2, 1.25}, {7, 7, 3.375}};
    for (const auto &step : steps) {
        tap(QStringLiteral("bButtonsSize%1").arg(step.tapped));
        // Comparing with a list of one element also fails if two buttons are lit at once.
        EXPECT_EQ(chosen("bButtonsSize", 7), QList{step.chosen});
        EXPECT_DOUBLE_EQ(edge(), 280 * step.scale);
    }

    // The second launch has to find size 7 and its scale again, so the choice must outlive the
    // running app.
    launchReady();
    openRow("bSettingsPerformance");
    EXPECT_EQ(chosen("bButtonsSize", 7), QList{7});
    EXPECT_DOUBLE_EQ(edge(), 280 * 3.375);
}

TEST_F(PerformancePageTest, AChosenModeOverridesTheBatteryUntilAutomaticIsChosenAgain)
{
    launchReady();
    run("battery 0.15 not charging");
    wait(62s);
    EXPECT_EQ(toast(), "Economy mode activated");
    wait(6s);
    tap("bSetup");
    // The edge is read straight after the tap, with no wait between, so a drawer that was still
    // sliding would not have reached openEdge.
    EXPECT_EQ(edge(), openEdge) << "nothing slides in the economy mode";
    tap("bSettingsPerformance");
    EXPECT_EQ(rect("clipPerformance").left(), 0);
    EXPECT_EQ(segment("bPerformanceAuto"), "on");

    // The battery stays at 0.15 throughout, which explains the toasts. Normal ends the economy
    // mode, and a second tap on it changes nothing and says nothing. Automatic finds the low
    // battery and saves again. Choosing Economy is announced although the mode is already active,
    // while going back to Automatic from there is silent.
    const std::pair<QString, QString> steps[]{
        {"bPerformanceNormal", "Economy mode deactivated"},
        {"bPerformanceNormal", ""},
        {"bPerformanceAuto", "Economy mode activated"},
        {"bPerformanceEconomy", "Economy mode activated"},
        {"bPerformanceAuto", ""},
    };
    for (const auto &[button, said] : steps) {
        tap(button);
        EXPECT_EQ(toast(), said) << qPrintable(button);
        // This repeats the wait after which the low battery switched the mode above. If the
        // battery could still override a chosen Normal, its toast would show here.
        wait(62s);
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(segment(button), "on");
    }
}

TEST_F(AccountPageTest, FollowsALogoutAndALoginWhichBothCloseTheDrawer)
{
    const QString email = standin::demoAccount().email;
    launchReady();
    openRow("bSettingsLogin");
    EXPECT_EQ(text("latext"), email);
    EXPECT_TRUE(QRegularExpression(R"(^vESK 1\.0\.32 \d{18}$)").match(text("tversion")).hasMatch());
    EXPECT_FALSE(isVisible("clipLogin.bRegister"));
    tap("bCopyEmail");
    EXPECT_EQ(state("clipboard").toString(), email);
    EXPECT_EQ(toast(), "Email copied to clipboard");
    // Lets the toast of the copy go away, so that the empty toast expected after the logout is not
    // confused with it.
    wait(6s);

    tap("bLoginLogout");
    EXPECT_FALSE(isVisible("leftClip"));
    wait(5s);
    openRow("bSettingsLogin");
    EXPECT_EQ(text("ltext"), "You are not logged in");
    EXPECT_EQ(text("latext"), "");
    EXPECT_FALSE(isVisible("bDeleteAccount"));
    // Without an address there is nothing to copy, and the button stays silent instead of
    // confirming.
    tap("bCopyEmail");
    EXPECT_EQ(toast(), "");

    // The same button logs in once the user is logged out, but by way of a message whose own
    // button has to be tapped as well.
    tap("bLoginLogout");
    tap("messageClip.fasaDown.bLogin");
    EXPECT_FALSE(isVisible("leftClip"));
    EXPECT_EQ(text("loginLogout_label"), "LOGOUT");
}

// Empties the address in the session and has the page filled again by a direct call. The label
// must keep its old text, and the copy must yield that same address although the session no longer
// holds one.
TEST_F(AccountPageTest, KeepsTheAddressThatItShowsWhenTheSessionNamesNone)
{
    const QString email = standin::demoAccount().email;
    launchReady();
    openRow("bSettingsLogin");
    app().account.session.visibleUserEmail.clear();
    app().settings.drawer.putOptions();
    EXPECT_EQ(text("latext"), email);
    tap("bCopyEmail");
    EXPECT_EQ(state("clipboard").toString(), email);
}

TEST_F(AccountPageTest, LeadsToTheTermsTheDeletionAndTheRegistration)
{
    launchReady();
    openRow("bSettingsLogin");
    tap("bSettingsTerms");
    EXPECT_EQ(state("openedUrl").toString(), service.address() + "/en/p/terms");
    tap("bDeleteAccount");
    EXPECT_EQ(dialog(), "deleteAccount");
    back();

    // The registration button is hidden while someone is logged in, so the logout has to come
    // before the tap on it. The logout also closes the drawer, which is why the row is opened
    // anew.
    tap("bLoginLogout");
    wait(5s);
    openRow("bSettingsLogin");
    tap("clipLogin.bRegister");
    EXPECT_EQ(dialog(), "registerNewEmail");
}

TEST_F(MainMenuTest, ShowsSevenRowsWithThePastVoyagesLastAndHidesTheRest)
{
    launchReady();
    openDrawer();
    // Starts at the lower edge of the header and moves down row by row. Each top must lie within 1
    // of the bottom before it, which checks the order and the absence of gaps together.
    double bottom = rect("leftClip.backUP").bottom();
    for (const char *row :
         {"bSettingsLogin", "bSettingsMyVessels", "bSettingsMyVoyage", "bSettingsReportingIntervals",
          "bSettingsPerformance", "bSettingsHelp", "bSettingsPastVoyages"}) {
        const QRectF place = rect("clipMain." + QLatin1String(row));
        EXPECT_TRUE(isVisible("clipMain." + QLatin1String(row))) << row;
        EXPECT_NEAR(place.top(), bottom, 1) << row;
        bottom = place.bottom();
    }
    for (const char *row :
         {"bSettingsMapDisplay", "bSettingsVesselDisplay", "bSettingsLayersOptions", "bSettingsPortsOptions",
          "bSettingsMyPosition", "bSettingsCruiseMode", "bSettingsCruiseModeVesk", "bSettingsWind",
          "bSettingsDensity", "bSettingsNotificationsOptions", "bSettingsMyFleets", "bSettingsTime",
          "bSettingsAlerts", "bSettingsFeedback", "bannerContainer", "xxx"})
        EXPECT_FALSE(isVisible("clipMain." + QLatin1String(row))) << row;
}

TEST_F(MainMenuTest, TheSpareButtonOnlyFlashesAndThePositionDialogHasNoWayInButCode)
{
    launchReady();
    openDrawer();
    // Below the rows that the menu offers, where a tap can reach it.
    QQuickItem *spare = hand().find("clipMain.xxx").item();
    // An item's position counts from its visual parent, so the new parent moves the button on the
    // screen without a change to its own x and y.
    spare->setParentItem(hand().find("clipMain.bSettingsPastVoyages").item()->parentItem());
    ASSERT_TRUE(hand().tap("clipMain.xxx"));
    // The flash is read before the wait, since it is brief; after the 500 ms only the unchanged
    // drawer and dialog matter.
    EXPECT_TRUE(isVisible("clipMain.xxx.tapclip"));
    wait(500ms);
    EXPECT_EQ(drawer(), "SETTINGS");
    EXPECT_EQ(dialog(), "off");

    // The menu hides the row for the position, hence the direct call.
    app().settings.menu.doSettingsMyPositionNEW();
    EXPECT_EQ(dialog(), "positionOptions");
    back();
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(drawer(), "SETTINGS");
}

TEST_F(MainMenuTest, RowsOpenTheirDialogsOverTheDrawer)
{
    launchReady();
    openRow("bSettingsHelp");
    EXPECT_EQ(state("openedUrl").toString(), service.address() + "/mobilehelp");
    const std::pair<QString, QString> rows[]{{"bSettingsMyVessels", "myVessels"},
                                             {"bSettingsMyVoyage", "voyageDetails"},
                                             {"bSettingsPastVoyages", "myVoyages"}};
    // The drawer stays open under a dialog, so going back closes just the dialog and the next row
    // can be tapped without opening the drawer again.
    for (const auto &[row, id] : rows) {
        tap(row);
        wait(200ms);
        EXPECT_EQ(dialog(), id);
        back();
        EXPECT_EQ(drawer(), "SETTINGS");
    }
}

TEST_F(MainMenuTest, AStartClosesTheDrawerAndLocksTheVessel)
{
    launchReady();
    openRow("bSettingsMyVoyage");
    tap("fasaDown.bStartCruising");
    ASSERT_TRUE(state("reporting").toBool());
    EXPECT_FALSE(isVisible("leftClip"));
    tap("messageClip.bClose");

    openRow("bSettingsReportingIntervals");
    tap("bPosition1");
    back();
    // The dimmed row still takes a tap while reporting, but answers with an explanation instead of
    // the list of vessels.
    EXPECT_EQ(opacity("bSettingsMyVessels"), 0.5);
    tap("bSettingsMyVessels");
    EXPECT_EQ(dialog(), "cannotChangeVessel");
    tap("messageClip.bOK");
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(drawer(), "SETTINGS");
}

TEST_F(MainMenuTest, AVoyageIsExportedFromTheDrawer)
{
    launchReady();
    startReporting();
    sail(3min);
    tap("veskClip.bStop");
    openRow("bSettingsPastVoyages");
    for (const char *control : {"clip1", "bExport", "bGPX"})
        tap("messageClip." + QLatin1String(control));
    EXPECT_EQ(QDir(options.dataDir + "/documents").entryList({"*.gpx"}).size(), 1);
}

TEST_F(IntervalsPageTest, ChoicesTakeEffectOnTheWireAndAreKept)
{
    launchReady();
    startReporting();
    sail(30s);
    openRow("bSettingsReportingIntervals");
    tap("bPosition3");
    tap("bStatic2");
    // Drops the reports of the first 30 seconds, so that the counts below belong to the new
    // intervals alone.
    service.clearRequests();
    sail(12min);
    EXPECT_EQ(service.count(Route::Position), 2);
    EXPECT_EQ(service.count(Route::Static), 0);

    tap("bPosition1");
    tap("bNotification3");
    // The counts go on from the 12 minutes before: one more position makes 3, and the first static
    // report makes 1.
    sail(15s);
    EXPECT_EQ(service.count(Route::Static), 1);
    EXPECT_EQ(service.count(Route::Position), 3);
    EXPECT_EQ(service.last(Route::Position).json["notify"].toInt(), 12);

    launchReady();
    openRow("bSettingsReportingIntervals");
    // The three lists are joined, so {1, 2, 3} means position 1, static 2 and notification 3, with
    // a single choice in each group.
    EXPECT_EQ(chosen("bPosition", 3) + chosen("bStatic", 3) + chosen("bNotification", 4), (QList{1, 2, 3}));
}

} // namespace
} // namespace pelorin
