/*
 * Tests the straight and round sliders by the signals they send, the texts they show and their
 * hold on the page around them. The fixture puts all three in one scrolling page, and its settings
 * hand that page's scroller to the slider, so a test can tell whether a drag moved the thumb or
 * the page. Call record() before a gesture and takeEvents() after it.
 */
#include "WidgetTest.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"
#include "ui/widgets/BarSlider.h"
#include "ui/widgets/CircularSlider.h"

namespace pelorin {
namespace {

/// Three sliders in a scrolling page. The thumbs of the straight ones run from x 14 to x 214.
class SliderTest : public WidgetTest
{
protected:
    void record(const Slider &slider)
    {
        const std::pair<void (Slider::*)(), QString> names[] = {{&Slider::pressed, "pressed"},
                                                                {&Slider::down, "down"},
                                                                {&Slider::move, "move"},
                                                                {&Slider::set, "set"}};
        for (const auto &[signal, name] : names) {
            // A drag sends many moves, so a repeat of the last name is dropped. The name is
            // copied, as the connection outlives the local array.
            QObject::connect(&slider, signal, [this, name = name] {
                if (!events.endsWith(name))
                    events.append(name);
            });
        }
    }
    // Empties the list too, so the next call tells only of later gestures.
    QString takeEvents() { return std::exchange(events, {}).join(' '); }
    QPointF at(const QString &path) const { return window[path].surfaceRect().center(); }

    View window = draw(R"(Item {
        width: 228; height: 400; clip: true
        Column {
            objectName: "page"; width: 228; topPadding: 60; bottomPadding: 500
            SingleSlider { objectName: "single" }
            RangeSlider { objectName: "range" }
            CircularSlider { objectName: "dial" }
        }
    })");
    TouchScroll scroll{device.surface, device.frames, window, window["page"]};
    Slider::Settings settings{
        .scale = {10, 1500, 10}, .addtext = " m", .scroller = [this] { return &scroll; }};
    QStringList events;
};

TEST(SliderScaleTest, RoundsToTheValueAndThenToTheStep)
{
    SliderScale scale{10, 1500, 10};
    // Half of the way from 10 to 1500 is 755, which the step of 10 makes 760.
    EXPECT_EQ(scale.valueAt(0.5), 760);
    scale.increment = SliderScale::Increment::Exponential;
    // This fits the way squared: 10 + 0.25 * 1490 = 382.5, rounded to 383 and then to 380.
    EXPECT_EQ(scale.valueAt(0.5), 380);
    EXPECT_NEAR(scale.wayOf(383), 0.5, 0.001);
}

TEST_F(SliderTest, SidewaysDragMovesTheThumbAndHoldsThePageStill)
{
    SingleSlider slider(device.surface, device.frames, window["single"], settings);
    record(slider);
    const QPointF thumb = at("single.sliderbutton");
    // The thumb travels 200 pixels, so 100 is half of the way, and the mask is 14 + 100 wide. The
    // 40 upwards must not scroll the page.
    hand.drag(thumb, thumb + QPointF(100, -40), 200ms);
    EXPECT_EQ(takeEvents(), "pressed move set");
    EXPECT_EQ(window["single.rtext"].text(), "760 m");
    EXPECT_EQ(window["single.slidermask"].width(), 114);
    EXPECT_EQ(scroll.offset(), 0);
    EXPECT_EQ(scroll.holdArea(), 10);

    // Starts where the thumb was before the first drag, and runs far past the end, where the value
    // stops at the maximum.
    hand.drag(thumb, thumb + QPointF(900, 0), 200ms);
    EXPECT_EQ(slider.slidervalue(), 1500);
}

TEST_F(SliderTest, TapAndVerticalDragKeepTheValue)
{
    SingleSlider slider(device.surface, device.frames, window["single"], settings);
    record(slider);
    // 333 is off the step of 10, so a gesture that worked the value out again would change it.
    slider.putButton(333);
    hand.tap("single.sliderback");
    EXPECT_EQ(takeEvents(), "pressed set");

    hand.drag(at("single.sliderback"), at("single.sliderback") - QPointF(0, 50), 200ms);
    EXPECT_EQ(takeEvents(), "pressed set");
    EXPECT_EQ(scroll.offset(), 50);
    EXPECT_EQ(slider.slidervalue(), 333);
}

TEST_F(SliderTest, DimmedSliderRefusesAndDisabledOneIsSilent)
{
    SingleSlider slider(device.surface, device.frames, window["single"], settings);
    record(slider);
    // A disabled view still answers with "down", whereas disable() on the slider leaves no signal
    // at all.
    window["single"].setEnabled(false);
    hand.tap("single.sliderback");
    EXPECT_EQ(takeEvents(), "down");

    window["single"].setEnabled(true);
    slider.disable();
    hand.tap("single.sliderback");
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(SliderTest, SliderThatGoesDuringAPressFreesTheScroller)
{
    {
        const SingleSlider slider(device.surface, device.frames, window["single"], settings);
        hand.press(at("single.sliderback"));
        EXPECT_EQ(scroll.holdArea(), 100);
        // The view goes while the finger is down, and the slider at the end of the block. After
        // that the hold area must be back from 100 to 10.
        window["single"].destroy();
        device.wait(50ms);
    }
    EXPECT_EQ(scroll.holdArea(), 10);
}

TEST_F(SliderTest, RangeMovesTheNearerThumbAndNeverPastTheOther)
{
    settings.fixcomma = true;
    RangeSlider slider(device.surface, device.frames, window["range"], settings);
    slider.putButton2(1005);
    EXPECT_EQ(window["range.rtext2"].text(), "1,005 m");

    const QPointF lower = at("range.sliderbutton1");
    // The press lands 30 pixels from the lower thumb and about 104 from the upper one, so it takes
    // the lower. That thumb stops a pixel short of the other; a pixel is worth 1490 / 200 = 7.45
    // m.
    hand.drag(lower + QPointF(30, 0), lower + QPointF(300, 0), 200ms);
    EXPECT_EQ(at("range.sliderbutton1").x(), at("range.sliderbutton2").x() - 1);
    EXPECT_EQ(window["range.rtext1"].text(), "990 m");
    EXPECT_EQ(slider.slidervalue2(), 1005);
}

TEST_F(SliderTest, DialCountsClockwiseFromTheTop)
{
    const CircularSlider slider(device.surface, device.frames, window["dial"],
                                {.scale = {0, 360}, .addtext = "°"});
    const QPointF centre = at("dial.origin");
    // Left of the centre is 270° and right of it 90°, whichever is tapped first. The taps lie 30
    // from the centre, but the thumb sits at 55, and the arc spans 270 - 90 = 180.
    hand.tap(centre + QPointF(-30, 0));
    hand.tap(centre + QPointF(30, 0));
    EXPECT_EQ(window["dial.rtext1"].text(), "From: 90°");
    EXPECT_EQ(window["dial.rtext2"].text(), "To: 270°");
    EXPECT_EQ(at("dial.sliderbutton1"), centre + QPointF(55, 0));
    EXPECT_EQ(window["arcSprite"].get("sweep"), 180);
}

} // namespace
} // namespace pelorin
