/*
 * Types at a text field on a scripted device and compares what the field and its view then hold. A
 * hand types into whatever has the focus, so placeAndFocus comes before typing that is meant to
 * arrive; without a placed view, typing is refused. Each test builds its own field on the
 * fixture's surface and clock.
 */
#include "ui/entry/TextField.h"

#include "drive/device/Hand.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

struct TextFieldTest : testing::Test {
    void placeAndFocus(TextField &field)
    {
        field.placeStageText(anchor, Keyboard::Default, false);
        field.mySetFocus();
        device.wait(50ms);
    }

    // Stays first: hand and anchor are built from it, in order of declaration.
    drive::ScriptedDevice device;
    drive::Hand hand{device};
    View anchor = device.surface.create("kit/Box", device.surface.root(), {{"width", 200}, {"height", 40}});
};

TEST_F(TextFieldTest, KeepsWhatIsTypedBeyondTheLifeOfItsView)
{
    TextField field(device.surface, device.clock, {.name = "field", .maxLength = 5});
    EXPECT_FALSE(hand.type("early"));
    placeAndFocus(field);
    ASSERT_TRUE(hand.type("Ålesund"));
    // Typing succeeds though the text is cut: Å counts once, so five characters fit and "nd" is
    // dropped.
    EXPECT_EQ(hand.find("field").text(), "Ålesu");

    field.hideStageText();
    EXPECT_FALSE(hand.type("late"));
    placeAndFocus(field);
    EXPECT_EQ(hand.find("field").text(), "Ålesu");
}

TEST_F(TextFieldTest, ALimitKeepsOnlyWholeCharacters)
{
    TextField field(device.surface, device.clock, {.name = "field", .maxLength = 5});
    placeAndFocus(field);
    ASSERT_TRUE(hand.type(QString::fromUtf8("SVX\u26F5\U0001F6A2")));
    // The limit counts UTF-16 units: SVX and U+26F5 make four, and U+1F6A2 needs two more, so it
    // is dropped whole rather than split.
    EXPECT_EQ(field.text(), QString::fromUtf8("SVX\u26F5"));
    EXPECT_EQ(hand.find("field").text(), field.text());
}

TEST_F(TextFieldTest, FocusingAgainLosesNoKeystroke)
{
    TextField field(device.surface, device.clock, {});
    placeAndFocus(field);
    // No wait follows, so the typing comes straight after the second focus.
    field.mySetFocus();
    EXPECT_TRUE(hand.type("ALBA"));
    EXPECT_EQ(field.text(), "ALBA");
}

TEST_F(TextFieldTest, EnterEndsALineButNotANote)
{
    for (const bool isMultiLine : {false, true}) {
        TextField field(device.surface, device.clock, {.isMultiLine = isMultiLine});
        int entered = 0;
        QObject::connect(&field, &TextField::entered, [&] { ++entered; });
        placeAndFocus(field);
        hand.pressKey(Qt::Key_Return);
        EXPECT_EQ(entered, isMultiLine ? 0 : 1);
        EXPECT_EQ(field.hasFocus(), isMultiLine);
    }
}

} // namespace
} // namespace pelorin
