/*
 * Drives the date picker through simulated touches and reads back what its wheels and error strip
 * show. The first two tests open the dialog by command and turn wheels with turn(), which drags,
 * rests and lifts; date() then joins the three wheel texts for comparison. The last test builds
 * its own Session and starts the picker from code, so that it can pass a bound and a source.
 */
#include "drive/Session.h"
#include "drive/device/Hand.h"
#include "support/SignIn.h"

namespace pelorin {
namespace {

struct DatePickerTest : SignInScenario {
    /// Turns a wheel on by \a rows, and lets it settle.
    void turn(const QString &wheel, int rows)
    {
        // A row is a third of the wheel's height, and a positive count drags upwards: -5 rows
        // moves the finger down by 5/3 of the height, which takes day 5 to 0 and so round to 31.
        const QRectF area = hand().find(wheel).surfaceRect();
        const QPointF end = area.center() - QPointF(0, rows * area.height() / 3);
        hand().press(area.center());
        hand().slide(area.center(), end, 200ms);
        // The finger rests before it lifts, so the release comes from a still finger.
        wait(200ms);
        hand().release(end);
        wait(700ms);
    }
    QString date() { return text("elementDate") + ' ' + text("elementMonth") + ' ' + text("elementYear"); }
};

TEST_F(DatePickerTest, WheelsRollOverAndTheDayFitsItsMonth)
{
    launchToMainScreen();
    run("open dialog dateTimePicker");
    EXPECT_EQ(date(), "5 Mar 2024");
    turn("elementDate", -5);
    EXPECT_EQ(date(), "31 Mar 2024");
    turn("elementMonth", -1);
    EXPECT_EQ(date(), "29 Feb 2024");
    // 29 February does not exist in 2023, so the day drops to 28.
    turn("elementYear", -1);
    EXPECT_EQ(date(), "28 Feb 2023");
    turn("elementHour", 20);
    EXPECT_EQ(text("elementHour"), "23");

    tap("bNow");
    EXPECT_EQ(date() + ' ' + text("elementHour"), "5 Mar 2024 09");
    tap("bOK");
    EXPECT_EQ(dialog(), "off");
}

TEST_F(DatePickerTest, OkRefusesADateBeforeTheOlderBound)
{
    launchToMainScreen();
    run("open dialog datePicker");
    // 5 Mar 2019 lies before the bound, so OK shows the error and moves the wheels to the bound
    // itself.
    turn("elementYear", -5);
    tap("bOK");
    EXPECT_TRUE(isVisible("errorClip"));
    EXPECT_EQ(text("errorClip"), "Date should be after 13 Dec 2019");
    EXPECT_EQ(date(), "13 Dec 2019");

    turn("elementDate", 1);
    EXPECT_FALSE(isVisible("errorClip"));
    // Back may take the dialog away before OK has acted.
    run("tap bOK");
    back();
    wait(300ms);
    EXPECT_EQ(dialog(), "off");
}

TEST_F(DatePickerTest, RequestBringsItsBoundAndItsSourceKeepsTheDialogOpen)
{
    drive::Session session(options);
    session.device.wait(1s); // for the wizard, which would take the picker's place
    DatePicker &picker = session.app.dialogs.datePicker;
    const DialogView &dialogs = session.app.dialogs.view;
    const auto press = [&](const QString &button) {
        EXPECT_TRUE(session.hand.tap(button));
        session.device.wait(tapDelay);
    };
    const QDateTime newer = dateFromElementsUTC({2022, 6, 1, 12, 30});
    picker.startDatePicker(
        {.source = "positionHistoryEnd", .newer = newer, .hasBack = true, .withTime = true});

    press("bOK");
    EXPECT_EQ(dialogs["errorClip"].text(), "Date should be before 1 Jun 2022");
    for (const QString &button : QStringList{"errorClip", "bLocal", "bBack", "bOK", "bClose"})
        press(button);
    EXPECT_EQ(dialogs.pos(), "dateTimePicker");
    EXPECT_FALSE(dialogs["errorClip"].isVisible());
    EXPECT_EQ(dialogs["bLocal"].segment(), "on");
    EXPECT_EQ(picker.datePickerDate(), newer);
}

} // namespace
} // namespace pelorin
