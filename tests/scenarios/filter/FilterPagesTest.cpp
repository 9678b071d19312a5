/*
 * Walks through the filter pages of the app and compares their controls with the filter object
 * behind them. A scenario usually jumps to a page by command, taps or drags there, and then checks
 * the page itself, the rows above it that sum it up, or the filter's fields. The fixture launches
 * the app before each test without signing in, so a scenario that depends on the account has to
 * sign in itself. Short waits stand between gestures and readings because pages and dialogs take
 * time to settle.
 */
#include "app/AppMain.h"
#include "drive/device/Hand.h"
#include "support/SignIn.h"

namespace pelorin {
namespace {

struct FilterPagesTest : SignInScenario {
    void SetUp() override { start(); }

    void start()
    {
        launch();
        dismissDialogs();
    }

    /// The set-up wizard comes by itself, and some dialogs lead back to it.
    void dismissDialogs()
    {
        wait(2s);
        // Goes back at most three times, so a dialog that refuses to close cannot keep the loop
        // running.
        for (int left = 3; left > 0 && dialog() != "off"; --left)
            back();
    }

    QString title() { return state("drawer").toString(); }
    QRectF rect(const QString &path) { return hand().find(path).surfaceRect(); }

    void enter(const QString &row)
    {
        tap(row);
        wait(500ms);
    }

    void leave()
    {
        back();
        wait(500ms);
    }

    void drag(QPointF from, double distance)
    {
        wait(300ms);
        hand().drag(from, from + QPointF(distance, 0), 160ms);
        wait(300ms);
    }

    /// Drags the thumb to a share of the slider's way.
    void dragThumb(const QString &slider, const QString &thumb, double share)
    {
        const QRectF track = rect(slider + ".sliderback");
        const QRectF knob = rect(slider + '.' + thumb);
        const QPointF from(knob.center().x(), track.center().y());
        // The centre of the thumb can travel the track's width less one thumb, starting half a
        // thumb from the left. With a track of 200 and a thumb of 20, a share of 0.5 lands at 10 +
        // 0.5 * 180 = 100, and a share of 1 at 190. The height comes from the track, so the drag
        // stays level.
        const QPointF to(track.left() + knob.width() / 2 + share * (track.width() - knob.width()), from.y());
        wait(300ms);
        hand().press(from);
        hand().slide(from, to, 300ms);
        wait(50ms);
        hand().release(to);
    }

    void search(const QString &term)
    {
        wait(100ms);
        type(term);
        wait(2s);
    }
};

// Commands open the first page directly, yet going back still climbs the regular way: from the
// ship types to the advanced page, and from there to the settings.
TEST_F(FilterPagesTest, EveryRowLeadsDownAndBackWalksUp)
{
    run("open page clipVesselDisplayAdvanced");
    const std::pair<QString, QString> categories[] = {
        {"Capacity", "CAPACITY"},
        {"OtherParticulars", "OTHER PARTICULARS"},
        {"CurrentStatus", "CURRENT STATUS"},
        {"SmartFilters", "SMART FILTERS"},
        {"Voyage", "VOYAGE"},
    };
    for (const auto &[key, heading] : categories) {
        enter("bSettings" + key);
        EXPECT_EQ(title(), heading);
        leave();
    }
    enter("bSettingsShipType");
    for (const QString &key : QStringList{"Cargo", "Tankers", "Passenger", "Tugs", "Fishing", "Pleasure"}) {
        enter("bSettings" + key);
        // The path names both the page and its group button, so this also proves that the row led
        // to the page of its own group.
        EXPECT_EQ(segment("clipVesselDisplay" + key + ".b" + key), "off");
        leave();
    }
    leave();
    EXPECT_EQ(title(), "ADVANCED MAP");
    leave();
    EXPECT_EQ(title(), "SETTINGS");
}

TEST_F(FilterPagesTest, SubTypesShowAndHideTheirGroupByTapAndByDrag)
{
    run("open page clipVesselDisplayPleasure");
    // Reads the group first and then its members 67, 56 and 42, in the order of the expected
    // strings.
    const auto faces = [&] {
        return QStringList{segment("bPleasure"), segment("bsub_67"), segment("bsub_56"), segment("bsub_42")}
            .join(u' ');
    };
    tap("bPleasure");
    EXPECT_EQ(faces(), "off off off off");
    tap("bsub_56");
    EXPECT_EQ(faces(), "on off on off");
    // A drag to the right shows a member and one to the left hides it. Member 67 is hidden
    // already, so its drag must change nothing.
    drag(rect("bsub_42").center(), 200);
    drag(rect("bsub_67").center(), -200);
    EXPECT_EQ(faces(), "on off on on");

    leave();
    EXPECT_EQ(segment("bSettingsPleasure.tickClip"), "some");
    // The number on the row counts the hidden members of a group that is partly shown: 67 is the
    // one left out.
    EXPECT_EQ(text("bSettingsPleasure.ftext"), "1");
    enter("bSettingsPleasure");
    tap("bsub_56");
    // Hiding the last shown member turns the group off as well. The row then reads off instead of
    // some, and its number disappears.
    drag(rect("bsub_42").center(), -200);
    EXPECT_EQ(faces(), "off off off off");

    leave();
    EXPECT_EQ(segment("bSettingsPleasure.tickClip"), "off");
    EXPECT_FALSE(isVisible("bSettingsPleasure.filtersClip"));
    leave();
    EXPECT_EQ(segment("bSettingsShipType"), "on");
    tap("bResetFilters");
    EXPECT_EQ(segment("bSettingsPleasure.tickClip"), "on");
    // The reset does not simply show everything: the navigation group stays off.
    EXPECT_EQ(segment("bSettingsNavigation.tickClip"), "off");
}

// The list in the filter holds the hidden members, not the shown ones. Showing 56 in a group that
// has no value yet sets the group at once, and 67 and 42 enter the list only later. Code that
// reads the filter between these two moments sees the whole group as shown.
TEST_F(FilterPagesTest, ASubTypeTapShowsItsHiddenGroupAtOnceAndTheOtherMembersGoAMomentLater)
{
    const VesselFilter &filter = app().filters.filter;
    run("open page clipVesselDisplayPleasure");
    ASSERT_FALSE(filter.mapfilter.ship9.has_value());
    ASSERT_TRUE(hand().tap("bsub_56"));
    EXPECT_EQ(filter.mapfilter.ship9, true);
    EXPECT_TRUE(filter.AF.shipSubTypesList.isEmpty());
    wait(100ms);
    EXPECT_EQ(filter.AF.shipSubTypesList, (QList<int>{67, 42}));
}

TEST_F(FilterPagesTest, ARowWithoutMembersFlashesItsTickWhereverItIsTapped)
{
    run("open page clipVesselDisplayShipType");
    for (const QString &row :
         QStringList{"bSettingsHighSpeed", "bSettingsNavigation", "bSettingsUnspecified"}) {
        const QRectF place = rect(row);
        // Taps at three quarters of the row's width, to show that the row answers there too and
        // not just on its tick.
        hand().tap(QPointF(place.right() - place.width() / 4, place.center().y()));
        EXPECT_TRUE(isVisible(row + ".bMore.tapclip")) << qPrintable(row);
    }
    EXPECT_EQ(title(), "SHIP TYPE");
}

TEST_F(FilterPagesTest, ARangeLastsUntilTheResetOrTheNextLaunch)
{
    const auto range = [&] {
        return text("sliderDeadweight.rtext1") + " - " + text("sliderDeadweight.rtext2");
    };
    run("open page clipVesselDisplayCapacity");
    EXPECT_EQ(range(), "0 t - 600,000 t");
    // The scale runs from 0 to 600,000 t, so a quarter gives 150,000 and a half gives 300,000. The
    // change of theme comes before the reading because the range has to survive it.
    dragThumb("sliderDeadweight", "sliderbutton1", 0.25);
    dragThumb("sliderDeadweight", "sliderbutton2", 0.5);
    run("open theme night");
    EXPECT_EQ(range(), "150,000 t - 300,000 t");

    run("open page clipVesselDisplayAdvanced");
    EXPECT_EQ(segment("bSettingsCapacity"), "on");
    EXPECT_EQ(segment("bSettingsVesselDisplay"), "on");
    tap("bResetFilters");
    EXPECT_FALSE(isVisible("bResetFilters"));
    enter("bSettingsCapacity");
    EXPECT_EQ(range(), "0 t - 600,000 t");

    // Sets a range once more and launches anew. Unlike the button size in the drawer, a filter is
    // not kept from one launch to the next.
    dragThumb("sliderDeadweight", "sliderbutton1", 0.25);
    start();
    run("open page clipVesselDisplayCapacity");
    EXPECT_EQ(range(), "0 t - 600,000 t");
}

TEST_F(FilterPagesTest, ABigSliderAppliesEachReleaseAtOnceAndTheOkOnlyCloses)
{
    run("open page clipVesselDisplayCapacity");
    app().filters.sliderDialogs.doOpenAlternativeSlider2("deadweight", "Deadweight", "sliderDeadweight");
    wait(800ms);
    EXPECT_EQ(text("messageClip.stext"), "Deadweight");
    EXPECT_EQ(text("messageClip.sliderAlternative.rtext2"), "600,000 t");

    // The release alone must write 300000 to the filter and to the slider on the page underneath.
    // The tap on OK afterwards may neither be needed for this nor change it.
    dragThumb("messageClip.sliderAlternative", "sliderbutton2", 0.5);
    wait(300ms);
    EXPECT_EQ(app().filters.filter.AF.deadweightMax, 300000);
    EXPECT_EQ(text("clipVesselDisplayCapacity.sliderDeadweight.rtext2"), "300,000 t");
    tap("messageClip.bOK");
    wait(300ms);
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(app().filters.filter.AF.deadweightMax, 300000);

    // Here the slider belongs to no page slider, so the third argument is empty. Its lowest
    // position means 5 minutes and is stored as 1.
    app().filters.sliderDialogs.doOpenAlternativeSlider("lastposition", "Last position received", {});
    wait(800ms);
    EXPECT_EQ(text("messageClip.vtext"), "up to a day ago");
    dragThumb("messageClip.sliderAlternative", "sliderbutton", 0);
    wait(300ms);
    EXPECT_EQ(text("messageClip.vtext"), "up to 5 minutes ago");
    EXPECT_EQ(app().filters.filter.AF.lastPosition, 1);
}

TEST_F(FilterPagesTest, TheAgeOfTheLastPositionCountsEvenWhereThePlanHidesItsRow)
{
    run("open page clipVesselDisplayLastPositionReceived");
    EXPECT_EQ(text("lastPositionText"), "up to a day ago");
    dragThumb("sliderLastPositionReceived", "sliderbutton", 1);
    EXPECT_EQ(text("lastPositionText"), "up to a year ago");
    // Ends on 5 minutes rather than on the initial day, so that a filter is really set when the
    // page is left. The row stays hidden, but the reset must be offered all the same, or the user
    // could not undo the filter.
    dragThumb("sliderLastPositionReceived", "sliderbutton", 0);
    EXPECT_EQ(text("lastPositionText"), "up to 5 minutes ago");
    leave();
    EXPECT_FALSE(isVisible("bSettingsLastPositionReceived"));
    EXPECT_TRUE(isVisible("bResetFilters"));
}

TEST_F(FilterPagesTest, TheAccountDecidesWhatIsOffered)
{
    // The reference changes the account inside the service. The app shows the effect only after
    // signing in, which is why the button is checked on both sides of that step.
    standin::Account &account = *service.backend.account(demo.email);
    account.plan = "Satellite";
    account.services = {{"ShowAdvancedFilters", true}};
    run("open page clipVesselDisplayOtherParticulars");
    EXPECT_TRUE(hand().find("bAnonymized").isEnabled());
    signIn();
    dismissDialogs();
    run("open page clipVesselDisplayOtherParticulars");
    EXPECT_FALSE(hand().find("bAnonymized").isEnabled());
    leave();
    enter("bSettingsLastPositionReceived");
    EXPECT_EQ(title(), "LAST POSITION");
}

TEST_F(FilterPagesTest, AFlagIsPickedKeptByBackAndRemovedByClose)
{
    run("open page clipVesselDisplayOtherParticulars");
    tap("bFlag");
    EXPECT_TRUE(isVisible("noAssetsClip"));
    // The term does not occur in the name of the country, so the search has to know more than the
    // names it displays.
    search("usa");
    EXPECT_EQ(text("clip1.line1"), "United States [US]");
    search("gr");
    tap("clip3");
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(text("flagtext"), "Greece");

    tap("bFlag");
    // The two ways out of the list differ: going back keeps Greece, whereas the close button
    // clears the flag.
    back();
    EXPECT_TRUE(isVisible("bRemoveFlag"));
    tap("bFlag");
    tap("longListUp.bClose");
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(text("flagtext"), "(select flag)");
}

TEST_F(FilterPagesTest, PortsArePickedFromTheLastSearch)
{
    // The picker for ports has no search of its own here. It offers what the last search found, so
    // one is made first in the dialog for vessels.
    run("open dialog selectMyVessel");
    search("aeg");
    dismissDialogs();
    run("open page clipVesselDisplayVoyage");
    tap("bDestination");
    EXPECT_EQ(text("clip1.line1"), "AEGINA [GR]");
    EXPECT_FALSE(isVisible("clip2"));
    tap("clip1");
    EXPECT_EQ(text("destinationtext"), "AEGINA");
    EXPECT_EQ(text("departuretext"), "(departure)");

    // After a pick the results are used up and the list opens empty, but the chosen port stays
    // until it is removed.
    tap("bDestination");
    EXPECT_TRUE(isVisible("noAssetsClip"));
    tap("longListUp.bBack");
    EXPECT_EQ(text("destinationtext"), "AEGINA");
    tap("bRemoveDestination");
    EXPECT_EQ(text("destinationtext"), "(destination)");
}

TEST_F(FilterPagesTest, APickInTheStatusListOnlyClosesIt)
{
    run("open page clipVesselDisplayCurrentStatus");
    enter("bStatus");
    EXPECT_EQ(state("picker"), "status");
    tap("scrollListClip.clip2");
    EXPECT_EQ(state("picker"), "");
    EXPECT_EQ(text("statustext"), "(select status)");
}

TEST_F(FilterPagesTest, TheStatusListNamesTheStatusesAsTheServiceDoes)
{
    run("open page clipVesselDisplayCurrentStatus");
    enter("bStatus");
    const std::pair<int, QString> rows[] = {
        {1, "Underway using engine"},   {5, "Constrained by her Draught"}, {10, "Towing Astem"},
        {11, "Pushing Ahead - Towing"}, {12, "Nav Aid -SART - MOB"},       {17, "Aid to Navigation"},
    };
    for (const auto &[row, name] : rows)
        EXPECT_EQ(text(QStringLiteral("scrollListClip.clip%1.line1").arg(row)), name) << row;
    // There is no row 18, so the list ends with the one checked last.
    EXPECT_FALSE(accepts("view scrollListClip.clip18"));
}

} // namespace
} // namespace pelorin
