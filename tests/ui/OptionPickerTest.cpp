/*
 * Tests an option picker with 40 rows, worked by a scripted hand on a surface of 360 by 640. The
 * fixture passes short presses on to the picker, and both callbacks of the list write to one
 * trace, which therefore shows what was called and in which order.
 */
#include "ui/entry/OptionPicker.h"

#include "drive/device/Hand.h"
#include "support/Testing.h"
#include "ui/screen/Stage.h"
#include "ui/touch/TapDispatcher.h"

namespace pelorin {
namespace {

struct OptionPickerTest : testing::Test {
    OptionPickerTest()
    {
        for (int number = 1; number <= 40; ++number)
            list.rows.append({QStringLiteral("Row %1").arg(number), QString::number(number)});
        QObject::connect(&device.surface, &Surface::pressed,
                         [this] { pressedAt = device.clock.sinceLaunch(); });
        // A release counts as a click only within 300 ms of its press, so a slow drag chooses no
        // row.
        QObject::connect(&device.surface, &Surface::released, [this](QPointF point) {
            if (device.clock.sinceLaunch() - pressedAt < 300ms)
                picker.checkScrollListClicks(point);
        });
    }

    bool isInWindow(const QString &row)
    {
        return hand.find(row).isHit(hand.find(row).surfaceRect().center());
    }

    // The order of these members matters: the later ones are built from the device, and the picker
    // from the stage and the taps too.
    drive::ScriptedDevice device{{.size = {360, 640}}};
    drive::Hand hand{device};
    Stage stage{device.surface};
    TapDispatcher taps{device.frames};
    OptionPicker picker{{device.surface, device.frames, taps, stage.pickerLayer}};
    Millis pressedAt{};
    QString trace;
    PickerList list{
        .type = "numbers",
        .current = "Row 20",
        .choose = [this](const PickerRow &row) { trace += row.value; },
        .reopenForm = [this] { trace += " form"; },
    };
};

TEST_F(OptionPickerTest, OpensAtTheMarkedRowAndReturnsToTheFormAfterAChoice)
{
    picker.setScrollListValue(list);
    EXPECT_TRUE(hand.find("clip20.selectedClip").isVisible());
    EXPECT_TRUE(isInWindow("clip20"));
    EXPECT_FALSE(isInWindow("clip19"));

    ASSERT_TRUE(hand.tap("clip2"));
    EXPECT_EQ(trace, "2");
    // The choice is reported at the tap itself, but the return to the form only during this wait.
    device.wait(200ms);
    EXPECT_EQ(trace, "2 form");
    EXPECT_FALSE(picker.isScrollList());
}

TEST_F(OptionPickerTest, RowsScrolledUnderTheTitleTakeNoTap)
{
    picker.setScrollListValue(list);
    // The list opens scrolled to row 20. Had a row under the title taken the tap, its number would
    // stand before " form".
    hand.tap(hand.find("titletext").surfaceRect().center());
    ASSERT_TRUE(hand.tap("bClose"));
    device.wait(200ms);
    EXPECT_EQ(trace, " form");
}

TEST_F(OptionPickerTest, MultipleChoiceTogglesAndStaysOpen)
{
    list.isMultipleChoice = true;
    list.preselected = QStringList{"1", "3"};
    picker.setScrollListValue(list);
    for (const QString &path : QStringList{"clip1", "clip2", "bOk"})
        ASSERT_TRUE(hand.tap(path));
    device.wait(1s);
    // The result counts from 0, in the order of selection. Values 1 and 3 start as indexes 0 and
    // 2; clip1 takes 0 out and clip2 appends 1.
    EXPECT_EQ(picker.scrollListSelectedList(), (QList<qsizetype>{2, 1}));
    EXPECT_EQ(trace, "");
}

} // namespace
} // namespace pelorin
