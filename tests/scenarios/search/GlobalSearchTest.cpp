/*
 * Drives the main search through its own objects and checks both ends: the query that goes to the
 * service and the finds made from its answer. Most tests call searchFor(), which starts a search,
 * lets the answer in and returns the request, after which finds() holds the result. Others go
 * through the main field, where typing, rest and focus decide whether a search starts at all, or
 * through the vessel search, which shares the same list of finds. The launch leaves the user
 * signed out, so tests that need an account sign in themselves.
 */
#include "SearchScenario.h"

#include "app/AppMain.h"
#include "drive/device/ScriptedDevice.h"
#include "reporting/search/SearchResults.h"

namespace pelorin {
namespace {

/// No screen holds the main search, so these tests play that screen.
class GlobalSearching : public SearchScenario
{
protected:
    void SetUp() override
    {
        launch();
        wait(2s);
        // A fixed position, from which the distances and angles of the finds are measured.
        app().core.positions.lastgpspos = {37, 23};
    }

    standin::Request searchFor(const QString &text)
    {
        app().search.globalSearch.loadSearchNew(text);
        // Lets the request go out and its answer be handled, so the finds are up to date on
        // return.
        wait(0ms);
        return service.last(Route::GlobalSearch);
    }

    const SearchObjects &finds() { return app().search.channel.searchObjectList; }
};

TEST_F(GlobalSearching, TheFilterAndTheAccountChooseTheTypes)
{
    EXPECT_EQ(searchFor("a b&c").query["term"], "a b&c");
    // The types are compared as one string, so their order counts too. Signing in adds 15, and the
    // account set below adds 14 after it.
    EXPECT_EQ(searchFor("aeg").query["types"], "1,3,7,2,12,6,10,4");
    signIn();
    EXPECT_TRUE(searchFor("aeg").query["types"].startsWith("1,3,7,2,12,6,10,4,15"));

    GlobalSearch &search = app().search.globalSearch;
    search.account = [] { return GlobalSearch::Account{true, true}; };
    EXPECT_EQ(searchFor("aeg").query["types"], "1,3,7,2,12,6,10,4,15,14");
    search.searchFilter = "Ports";
    EXPECT_EQ(searchFor("aeg").query["types"], "2,12");
    ASSERT_EQ(finds().size(), 1);
    EXPECT_EQ(finds()[0].searchname, "AEGINA");
    search.searchFilter = "Whales";
    // A filter that is not known leaves the parameter out instead of sending an empty one.
    EXPECT_FALSE(searchFor("aeg").query.contains("types"));
}

TEST_F(GlobalSearching, ThePickerOffersOnlyTheFiltersThatTheAccountCanUse)
{
    app().search.globalSearch.startSearchFilters();
    EXPECT_EQ(state("picker").toString(), "searchFilters");
    EXPECT_EQ(text("scrollListClip.clip7.line1"), "MMSI");
    // Signed out there are seven rows; the eighth, for fleets, appears only after signing in.
    EXPECT_FALSE(isVisible("scrollListClip.clip8"));
    tap("scrollListClip.clip2");

    signIn();
    app().search.globalSearch.startSearchFilters();
    EXPECT_EQ(text("scrollListClip.clip8.line1"), "My Fleets");
}

TEST_F(GlobalSearching, EachKindOfResultBecomesAFind)
{
    service.answer(Route::GlobalSearch, R"({"results": [
        {"typeId": 3, "id": 7, "value": "ALBA", "desc": "Yacht [GR]", "inFleet": "1", "meta": {"typeColorId": 9}},
        {"typeId": 5, "value": "unknown kind"}, null,
        {"typeId": "6", "desc": "Station [GRC]", "meta": {"lat": 37.94567, "lon": "23"}},
        {"typeId": 15, "desc": "Fleet [GR]"},
        {"typeId": 14, "desc": "Note [GR]"},
        {"typeId": 12, "desc": "Marina [IT]"}]})");
    searchFor("any");
    // Seven entries give five finds: the unknown type and the null are skipped. The type and the
    // longitude given as strings are read like numbers.
    ASSERT_EQ(finds().size(), 5);

    const SearchObject &ship = finds()[0];
    EXPECT_EQ(ship.searchname, "ALBA (IMO)");
    EXPECT_EQ(ship.searchcountrycode, "GR");
    EXPECT_EQ(ship.searchvesseltypecode, "9");
    EXPECT_TRUE(ship.searchisinfleet);
    EXPECT_EQ(ship.distancefromme, -1);

    const SearchObject &station = finds()[1];
    EXPECT_EQ(station.shippos, (gravlo::Location{37.95, 23}));
    // The station lies 0.94567 degrees due north, which gives 56.67. Measured from the rounded
    // 37.95 it would be about 56.93, well outside the tolerance.
    EXPECT_NEAR(station.distancefromme, 56.67, 0.01) << "measured before the rounding";
    EXPECT_EQ(station.anglefromme, 0);
    // Only a code of two letters is taken from the brackets, so "GRC" gives none.
    EXPECT_EQ(station.searchcountrycode, "");

    EXPECT_EQ(finds()[2].searchtype, SearchType::Fleet);
    // A fleet has distance 0, while the ship without a position has -1.
    EXPECT_EQ(finds()[2].distancefromme, 0);
    EXPECT_TRUE(finds()[3].isnote);
    EXPECT_EQ(finds()[3].searchcountrycode, "");
    EXPECT_EQ(finds()[4].searchcountrycode, "IT");
    EXPECT_FALSE(finds()[4].hasPosition);
}

TEST_F(GlobalSearching, AnAnswerWithoutResultsCountsAsOneFailure)
{
    // An empty or null body is no failure, just no finds. A body that cannot be parsed, or that
    // has no list of results, counts once.
    const std::pair<QByteArray, int> answers[] = {{"", 0},   {"null", 0}, {"<html>", 1},
                                                  {"{}", 1}, {"[1]", 1},  {R"({"results":"x"})", 1}};
    for (const auto &[body, failures] : answers) {
        // Fills the list first, so that finding it empty later proves that the bad answer cleared
        // it. The counter is set to 0 only after this search.
        searchFor("aeg");
        app().core.host.serverErrosCountForAnalytics = 0;
        service.answer(Route::GlobalSearch, body, 1);
        searchFor("aeg");
        EXPECT_TRUE(finds().isEmpty()) << body.data();
        EXPECT_EQ(app().core.host.serverErrosCountForAnalytics, failures) << body.data();
    }
}

TEST_F(GlobalSearching, TheMainFieldSearchesOnceItsTextRestsWhileASearchScreenIsOpen)
{
    MainSearch &main = app().search.mainSearch;
    main.issearch = true;
    main.onSearchKeyActivate();
    // Of these texts only "aeg" is searched for: the first is too short, the second starts with a
    // sign that keeps it from the service, and the last repeats the one before. "meltemi" is not
    // searched for either, as the search screen is closed by then.
    for (const QString &typed : QStringList{"ae", "$aeg", "aeg", "aeg"}) {
        main.stSearch.setText(typed);
        wait(restingTime);
    }
    main.issearch = false;
    main.stSearch.setText("meltemi");
    wait(restingTime);
    EXPECT_EQ(service.count(Route::GlobalSearch), 1);
    EXPECT_EQ(finds().size(), 4);
}

TEST_F(GlobalSearching, TheMainFieldEndsItsTypingOnlyWhenEmptyAndSearchesOnWithoutTheFocus)
{
    MainSearch &main = app().search.mainSearch;
    const View anchor =
        device().surface.create("kit/Box", device().surface.root(), {{"width", 200}, {"height", 40}});
    main.stSearch.placeStageText(anchor, Keyboard::Default, false);
    main.issearch = true;
    main.onSearchKeyActivate();
    main.assignSearchFocus();
    wait(100ms);
    type("aeg");
    run("key enter");
    // Typing is accepted only while a field has the focus, so this shows that Enter did not end
    // it. With an empty text it does.
    EXPECT_TRUE(accepts("type aeg")) << "a text keeps the focus";
    type("");
    run("key enter");
    EXPECT_FALSE(accepts("type aeg"));
    EXPECT_EQ(service.count(Route::GlobalSearch), 0);

    main.assignSearchFocus();
    wait(100ms);
    type("aeg");
    // The focus goes before the text has come to rest, and the search must still follow.
    device().surface.clearFocus();
    wait(restingTime);
    EXPECT_EQ(service.last(Route::GlobalSearch).query["term"], "aeg");
}

TEST_F(GlobalSearching, TheMainVesselSearchHalvesItsLimitForAllShipsAndFeedsTheMap)
{
    SearchAssembly &search = app().search;
    search.vesselSearch.maxvisiblesearch = 7;
    search.channel.searchfilter = SearchScope::AllShips;
    search.vesselSearch.loadSearch(SearchKind::Autocomplete, "aeg");
    wait(0ms);
    // The limit of 7 is halved as a whole number, so 3 rows are asked for.
    EXPECT_EQ(service.last(Route::VesselSearch).path, "/mob/search_json/3");
    EXPECT_EQ(finds().size(), 3);

    const QJsonArray markers = putSearchObjectsToMapList(finds());
    ASSERT_EQ(markers.size(), 2) << "the port has none";
    EXPECT_EQ(markers[0]["NAME"].toString(), "AEGEAN BREEZE");
}

TEST_F(GlobalSearching, ATypeAheadThatAsksForNoRowsTakesItsAnswer)
{
    SearchAssembly &search = app().search;
    // Half of 1 is 0, so no rows are asked for. The answer must still end the search, or the
    // indicator would stay on, and a row that comes anyway is not listed.
    search.vesselSearch.maxvisiblesearch = 1;
    search.channel.searchfilter = SearchScope::AllShips;
    for (const char *answer : {"[]", "[{\"SHIPNAME\": \"AEGEAN BREEZE\"}]"}) {
        service.answer(Route::VesselSearch, answer);
        search.vesselSearch.loadSearch(SearchKind::Autocomplete, "aeg");
        wait(0ms);
        EXPECT_EQ(service.last(Route::VesselSearch).path, "/mob/search_json/0");
        EXPECT_EQ(state("indicator").toString(), "off") << answer;
        EXPECT_TRUE(finds().isEmpty());
    }
}

} // namespace
} // namespace pelorin
