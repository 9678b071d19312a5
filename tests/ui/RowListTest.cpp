/*
 * Tests how a row shows that it is selected, and how a search row shows a country's flag. The
 * first test works through a RowList; the other two make a row straight on the surface, and judge
 * the flag by the width of its place and by the pixels drawn there.
 */
#include "ui/entry/RowList.h"

#include "WidgetTest.h"

#include <QImage>

namespace pelorin {
namespace {

struct RowListTest : WidgetTest {
    RowList list{device.surface, device.frames, [] { return true; }};
};

TEST_F(RowListTest, ARowOfRecordsShowsItsSelectionByItsLook)
{
    list.bind(draw("Item { width: 320; height: 210; ListWindow { anchors.fill: parent } }"));
    // Whole alone turns the text light, and Backed alone goes without the bullet.
    const struct {
        SelectionLook look;
        bool isMarked;
        QString ink;
    } looks[]{
        {SelectionLook::Whole, true, "light"},
        {SelectionLook::Marked, true, "text"},
        {SelectionLook::Backed, false, "text"},
    };
    for (const auto &[look, isMarked, ink] : looks)
        list.add("kit/RecordRow", {{"text", "ALBA"}}, look);

    // The rows were added in the order of the table, so one index serves both.
    for (qsizetype index = 0; index < std::ssize(looks); ++index) {
        SCOPED_TRACE(index);
        list.selectOneList(index);
        const View row = list.listList()[index];
        EXPECT_TRUE(row["selectedClip"].isVisible());
        EXPECT_EQ(row["selectedBullet"].isVisible(), looks[index].isMarked);
        EXPECT_EQ(row["line1"].get("tone").toString(), looks[index].ink);
        list.unselectAllList();
        EXPECT_FALSE(row["selectedClip"].isVisible() || row["selectedBullet"].isVisible());
        EXPECT_EQ(row["line1"].get("tone").toString(), "text");
    }
}

TEST_F(RowListTest, AFlagShowsOnlyForACountryThatHasOne)
{
    const View row = device.surface.create("kit/SearchRow", device.surface.root(), {{"text", "Greece [GR]"}});
    const std::pair<QString, bool> codes[]{
        {"GR", true},  {"BQ", true},  {"AN", false}, {"XX", false}, {"XZ", false},
        {"ZZ", false}, {"gr", false}, {"--", false}, {"", false},
    };
    for (const auto &[code, shown] : codes) {
        // A real flag goes in first, so a code without one has to clear the place, not just leave
        // it empty.
        putFlag(row, "GR");
        putFlag(row, code);
        row.settleLayout();
        EXPECT_EQ(row["flagclip"].width() > 0, shown) << qPrintable(code);
    }
}

TEST_F(RowListTest, AFlagIsDrawnInItsPlaceInEitherCaseOfItsCode)
{
    const View row = device.surface.create("kit/SearchRow", device.surface.root(), {{"text", "Greece [GR]"}});
    const auto drawn = [&](const QString &code) {
        // This sets the code on the view itself, past putFlag(), which shows no flag for the
        // lower-case "gr".
        row["flagclip"].set("code", code);
        row.settleLayout();
        return device.surface.grab().copy(row["flagclip"].surfaceRect().toAlignedRect());
    };
    const QImage greek = drawn("GR");
    ASSERT_FALSE(greek.isNull());
    // The corner pixel stands for the background, and each pixel that differs from it counts as
    // painted. In a place of 40 by 30, more than 300 of the 1200 would have to differ.
    const QRgb background = greek.pixel(0, 0);
    qsizetype painted = 0;
    for (int y = 0; y < greek.height(); ++y) {
        for (int x = 0; x < greek.width(); ++x)
            painted += greek.pixel(x, y) != background;
    }
    EXPECT_GT(painted, greek.width() * greek.height() / 4) << "the flag fills much of its place";
    EXPECT_EQ(drawn("gr"), greek);
    EXPECT_NE(drawn("FR"), greek);
}

} // namespace
} // namespace pelorin
