/*
 * Tests the number spinner and the ETA entry that is made of five of them. For the spinner, bind()
 * puts a new one on the same view and counts its `set` signals, so a test can check both the text
 * shown and how often a change was announced. The ETA tests tap the spinners by name, and read
 * back the date or the error bar.
 */
#include "WidgetTest.h"
#include "ui/widgets/EtaEntry.h"

namespace pelorin {
namespace {

class SpinnerTest : public WidgetTest
{
protected:
    void bind(NumberSpinner::Settings settings)
    {
        // Replaces the former spinner, whose connection ends with it. The count in `sets` carries
        // on.
        spinner.emplace(device.surface, device.frames, view, std::move(settings));
        QObject::connect(&*spinner, &NumberSpinner::set, [this] { ++sets; });
    }
    QString shown() const { return view["nText"].text(); }
    QPointF centre(const QString &name) const { return view[name].surfaceRect().center(); }

    View view = draw("Spinner { y: 100; width: 56 }");
    std::optional<NumberSpinner> spinner;
    int sets = 0;
};

TEST_F(SpinnerTest, StepsFromWhereTheValueLies)
{
    const NumberSpinner::Settings hours{.slidermax = 23, .slideraddzero = true};
    const NumberSpinner::Settings draught{.slidermax = 12, .sliderstep = 0.1, .sliderunit = " m"};
    const struct {
        NumberSpinner::Settings settings;
        double value;
        const char *before, *button, *after;
    } cases[] = {
        {hours, 10, "10", "bDown", "09"},         {hours, 0, "00", "bDown", "00"},
        {hours, 23, "23", "bUp", "23"},           {hours, 30, "0", "bUp", "00"},
        {hours, 7, "07", "area", "07"},           {draught, 7.35, "7.3 m", "bUp", "7.4 m"},
        {draught, 11.9, "11.9 m", "bUp", "12 m"},
    };
    // A tap announces `set` once even if the value stays, as at either end or on the area between
    // the buttons. 30 lies beyond the hours and shows as "0" until a step makes it "00".
    for (const auto &[settings, value, before, button, after] : cases) {
        bind(settings);
        spinner->showValue(value);
        EXPECT_EQ(shown(), QLatin1String(before));
        hand.tap(QLatin1String(button));
        EXPECT_EQ(shown(), QLatin1String(after));
        EXPECT_EQ(std::exchange(sets, 0), 1);
    }
}

TEST_F(SpinnerTest, HoldRepeatsFromTheSixteenthFrameUntilTheFingerSlidesOff)
{
    bind({.slidermax = 400});
    hand.press(centre("bUp"));
    // The numbers fit 60 frames a second: 255 ms is 15 frames, without a step yet, and 505 ms is
    // 30, so frames 16 to 30 give 15 steps.
    device.wait(255ms);
    EXPECT_EQ(spinner->slidervalue(), 0);
    device.wait(250ms);
    EXPECT_EQ(spinner->slidervalue(), 15);

    hand.move({500, 500});
    device.wait(20ms);
    hand.move(centre("bUp"));
    // 200 ms is 12 frames, yet the value gains one step in all, so the repeat does not go on when
    // the finger returns.
    device.wait(200ms);
    hand.release(centre("bUp"));
    EXPECT_EQ(spinner->slidervalue(), 16);
}

TEST_F(SpinnerTest, SwipeRollsToItsTargetAndWorksNoButton)
{
    bind({.slidervalue = 5, .slidermax = 59});
    hand.drag(centre("area"), centre("area") - QPointF(0, 40), 100ms);
    // A swipe of 40 rolls from 5 to 25. `set` waits for the end of the roll, about two seconds
    // after the release.
    device.wait(1900ms);
    EXPECT_EQ(sets, 0);
    device.wait(150ms);
    EXPECT_EQ(shown(), "25");
    EXPECT_EQ(sets, 1);

    hand.drag(centre("area"), centre("area") + QPointF(0, 100), 100ms);
    device.wait(100ms);
    // The tap catches the roll on its way down. That the text is not "0" shows that it had not
    // simply run out.
    hand.tap("area");
    const QString caught = shown();
    device.wait(3s);
    EXPECT_EQ(shown(), caught);
    EXPECT_NE(caught, "0");
}

TEST_F(SpinnerTest, IgnoresPressesThatAreNotItsOwn)
{
    bind({.slidermax = 9});
    // This press begins beside the spinner and only ends on the button. The next spinner refuses
    // presses through `accepts`.
    hand.drag(centre("bUp") + QPointF(200, 0), centre("bUp"), 100ms);
    bind({.slidermax = 9, .accepts = [] { return false; }});
    hand.tap("bUp");
    hand.drag(centre("area"), centre("bUp"), 100ms);
    // Long enough for a roll to end, since its `set` would come late.
    device.wait(2s);
    EXPECT_EQ(sets, 0);
}

class EtaEntryTest : public WidgetTest
{
protected:
    View dialog = draw(R"(Item {
        width: 320
        EtaSpinners {}
        Item { objectName: "errorClip"; visible: false; Label { objectName: "dtext" } }
    })");
};

TEST_F(EtaEntryTest, AnEtaInALaterYearKeepsItsYear)
{
    const EtaEntry entry(device.surface, device.frames, dialog, {2025, 1, 1, 2, 5});
    EXPECT_EQ(dialog["sliderYearClip.nText"].text(), "2025");
    for (const char *name : {"Year", "Month", "Day", "Hour", "Minutes"})
        hand.tap("slider" + QString::fromLatin1(name) + "Clip.bUp");
    // The year stays at 2025 under bUp, while the other four go up by one. Months count from 1, so
    // 2 is "Feb".
    EXPECT_EQ(entry.elements(), (DateElements{2025, 2, 2, 3, 6}));
    EXPECT_EQ(dialog["sliderMonthClip.nText"].text(), "Feb");
    EXPECT_EQ(dialog["sliderMinutesClip.nText"].text(), "06");
}

TEST_F(EtaEntryTest, ErrorBarNamesTheLimitThatTheMinuteLiesBeyond)
{
    const QDateTime limit = dateFromElementsUTC({2024, 5, 1, 9, 7}, 30);
    // 31 April counts as 1 May. Both limits are one moment within 09:07, so that minute alone
    // passes: 09:08 is too late and 09:06 too early.
    const EtaEntry entry(device.surface, device.frames, dialog, {2024, 4, 31, 9, 7},
                         EtaEntry::Limits{limit, limit});
    hand.tap("sliderMinutesClip.bUp");
    EXPECT_EQ(dialog["dtext"].text(), "Date should not be after 1 May 09:07");
    hand.tap("sliderMinutesClip.bDown");
    EXPECT_FALSE(dialog["errorClip"].isVisible());
    hand.tap("sliderMinutesClip.bDown");
    EXPECT_TRUE(dialog["errorClip"].isVisible());
    EXPECT_EQ(dialog["dtext"].text(), "Date should not be earlier than 1 May 09:07");
}

} // namespace
} // namespace pelorin
