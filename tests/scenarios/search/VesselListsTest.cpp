/*
 * Types into the list of the user's own vessel and checks when a search goes out, which rows it
 * gives and what a picked row does. A text has to come to rest before it is searched for, so
 * search() waits and the rows can be read right after it. Answers are also held back, broken or
 * made too long, to show that the list keeps to the newest search and to its limit of rows. The
 * list of flags uses the same field and rows but sends no vessel search.
 */
#include "SearchScenario.h"

#include "drive/device/ScriptedDevice.h"
#include "reporting/search/VesselSearch.h"
#include "support/RealTime.h"

namespace pelorin {
namespace {

const QStringList aegeanYachts{"AEGEAN BREEZE [GR]", "AEGEAN STAR [GR]"};

class VesselLists : public SearchScenario
{
protected:
    void SetUp() override { launchToSearch(); }
    qsizetype searches() const { return service.count(Route::VesselSearch); }
};

TEST_F(VesselLists, OnlyATextOfThreeLettersThatHasComeToRestIsSearchedAndOnlyOnce)
{
    search("ae");
    for (const QString &typed : QStringList{"aeg", "aege", "aegea", "aegean"}) {
        type(typed);
        // Shorter than the rest that a search needs, so each new text starts the wait again and
        // only "aegean" is sent. "ae" did come to rest, but has just two letters.
        wait(450ms);
    }
    EXPECT_EQ(searches(), 0);

    wait(5s);
    EXPECT_EQ(searches(), 1);
    EXPECT_EQ(service.last(Route::VesselSearch).path, "/mob/search_json/20");
    EXPECT_EQ(service.last(Route::VesselSearch).query["filter"], "allships");
    EXPECT_EQ(rows(), aegeanYachts);

    search("ae");
    // A text too short to search for empties the list instead of leaving the old rows.
    EXPECT_EQ(rows(), QStringList());
    search("a&b =é+");
    // These signs have a meaning of their own in a query, so they must arrive encoded and come out
    // unchanged.
    EXPECT_EQ(service.last(Route::VesselSearch).query["term"], "a&b =é+");
    EXPECT_TRUE(isVisible("longListUp.noAssetsClip"));
}

TEST_F(VesselLists, APickedYachtFillsTheFormEvenIfTheScreenTurnsMeanwhile)
{
    search("aeg");
    EXPECT_EQ(text("clip2.line2"), "Pleasure Craft");
    EXPECT_EQ(segment("clip2.shipTypeClip"), "7");

    run("tap messageClip.clip2");
    // The screen turns right after the tap, while the form is still to come, and the picked yacht
    // must survive the new layout.
    run("resize 1920 1080");
    wait(1s);
    ASSERT_EQ(dialog(), "vesselDetails");
    EXPECT_EQ(text("name_text"), "AEGEAN STAR");
    EXPECT_EQ(text("mmsi_text"), service.backend.vesselRegister[3].toObject()["MMSI"].toString());
    EXPECT_EQ(text("country_text"), "Greece");
    EXPECT_EQ(segment("bMotorBoat"), "on");

    tap("fasaDown.bOK");
    EXPECT_EQ(segment("messageClip.bStep2"), "on");
}

// Uses the base fixture, as the patience of the device has to be set before the launch, which
// VesselLists does in its SetUp.
TEST_F(SearchScenario, OnlyTheNewestSearchIsShownAndNoneOnceTheListHasClosed)
{
    options.device.patience = 1s;
    launchToSearch();
    const auto letAnswer = [this] {
        service.release(Route::VesselSearch);
        return eventually([this] { return device().http.inFlight().isEmpty(); });
    };
    service.stall(Route::VesselSearch);
    search("aegean");
    search("meltemi");
    // Both answers come in here, the older one included, and only the rows of the newer search may
    // show.
    ASSERT_TRUE(letAnswer());
    EXPECT_EQ(rows(), QStringList{"MELTEMI [GR]"});

    search("aegean");
    tap("fasaDown.bRegisterNew");
    ASSERT_TRUE(letAnswer());
    EXPECT_EQ(dialog(), "vesselDetails");
    // The text typed into the list goes over to the form as the name, and the late answer does not
    // bring the list back.
    EXPECT_EQ(text("name_text"), "aegean");
}

TEST_F(VesselLists, AnAnswerOfAnyShapeListsOnlyItsYachts)
{
    const struct {
        QByteArray body;
        QStringList rows;
        QString indicator = "off";
    } answers[] = {
        {R"([{"SHIP_ID":1,"TYPE_COLOR":"9","SHIPNAME":"<b>A","FLAG":"../x"},{"SHIP_ID":2,"TYPE_COLOR":8}])",
         {"<b>A [../x]"}},
        {"<html>", {}, "error"},
        {R"([null,5,[],{"SHIP_ID":"null","TYPE_COLOR":9},{"SHIP_ID":3,"TYPE_COLOR":9,"LAT":{},"SHIPNAME":[]}])",
         {" []"}},
        {"", {}},
        {"null", {}},
        {R"({"length":3})", {}},
    };
    QString term = "abc";
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.body.toStdString());
        service.answer(Route::VesselSearch, answer.body);
        // The term grows by one letter each round, as a text that has just been searched for would
        // not be sent again.
        search(term += 'x');
        EXPECT_EQ(rows(), answer.rows);
        EXPECT_EQ(state("indicator").toString(), answer.indicator);
    }
}

TEST_F(VesselLists, AnAnswerOfMoreRowsThanAskedForListsOnlyTheFirstOnes)
{
    service.answer(Route::VesselSearch, standin::yachtsAnswer(5000));
    search("yacht");
    ASSERT_FALSE(isVisible("messageClip.clip21.line1"));
    QStringList first;
    for (int i = 1; i <= 20; ++i)
        first.append(QStringLiteral("YACHT %1 [GR]").arg(i));
    EXPECT_EQ(rows(), first);

    // Longer than any twenty rows could be, it is not read at all, as no answer.
    const qsizetype past = VesselSearch::listRowLimit * VesselSearch::largestRow + 100;
    service.answer(Route::VesselSearch, standin::yachtsAnswer(std::numeric_limits<qsizetype>::max(), past));
    search("yachts");
    EXPECT_EQ(state("indicator").toString(), "error");
    // The answer that is too long leaves the twenty rows of the one before.
    EXPECT_EQ(rows(), first);
}

TEST_F(VesselLists, AFailedSearchShowsAndKeepsTheRows)
{
    search("aeg");
    service.fail(Route::VesselSearch);
    search("meltemi");
    EXPECT_EQ(state("indicator").toString(), "error");
    // A request that fails keeps the rows, while an answer that cannot be read, as "<html>" above,
    // empties the list.
    EXPECT_EQ(rows(), aegeanYachts);
}

TEST_F(VesselLists, TheFlagIsFoundByNameOrCodeAndChangesOnlyByAChoice)
{
    tap("fasaDown.bRegisterNew");
    tap("messageClip.bCountry");
    search("De");
    // Germany is found by its code and Denmark by its name. The match by code comes first, against
    // the order of the alphabet.
    EXPECT_EQ(rows(), (QStringList{"Germany [DE]", "Denmark [DK]"}));
    tap("messageClip.clip2");
    EXPECT_EQ(text("country_text"), "Denmark");

    // Both ways out leave the list without a choice. It opens empty each time, and the flag chosen
    // before stays.
    for (const QString &leave : QStringList{"tap longListUp.bClose", "key back"}) {
        tap("messageClip.bCountry");
        wait(restingTime);
        EXPECT_EQ(rows(), QStringList());
        search("fra");
        EXPECT_EQ(rows(), QStringList{"France [FR]"});
        run(leave);
        wait(1s);
        EXPECT_EQ(text("country_text"), "Denmark");
    }
    EXPECT_EQ(searches(), 0);
}

} // namespace
} // namespace pelorin
