/*
 * Checks the voyage form around the turn of a year, in a zone two hours ahead of UTC: how the ETA
 * is shown, stored and reported, and how editors, pickers and updates under way behave. The set-up
 * fixes the zone and the clock before the launch, then opens the form from the start button. The
 * zone belongs to the whole process, so the fixture puts it back to UTC when it goes.
 */
#include "FormsScenario.h"

#include <ctime>

namespace pelorin {
namespace {

/// Two hours ahead of UTC, half an hour before the year ends there.
class VoyageForms : public FormsScenario
{
protected:
    void SetUp() override
    {
        setZone("Europe/Athens");
        options.device.now = QDateTime::fromString("2024-12-31T21:30:00Z", Qt::ISODate);
        launchReady("Port of Spain, Trinidad!");
        tap("veskClip.bStart");
    }

    ~VoyageForms() override { setZone("UTC"); }

    static void setZone(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone need not reach its local
        // time functions.
        tzset();
    }
};

TEST_F(VoyageForms, TheEtaKeepsItsMomentAcrossZonesAndTheYearsEnd)
{
    press("bHour2");
    EXPECT_EQ(shown("eta_text"), "1/1/25 01:30 LT");

    press("bETA");
    EXPECT_EQ(shown("sliderYearClip.nText"), "2025");
    // 01:31 local time becomes 23:31 UTC on the day before, and the switch stores it. The next
    // step, to 23:32, is lost at bClose.
    step("sliderMinutesClip.bUp");
    press("bUTC");
    EXPECT_EQ(shown("sliderYearClip.nText"), "2024");
    step("sliderMinutesClip.bUp");
    press("bClose");
    EXPECT_EQ(shown("eta_text"), "31 Dec 23:31 UTC") << "the switch stores, Close does not";

    press("bETA");
    // 23:31 less an hour is 22:31 UTC, which is 00:31 local time in the new year. The report gives
    // the UTC time.
    step("sliderHourClip.bDown");
    press("bOK");
    press("bETA");
    press("bLocal");
    press("bOK");
    EXPECT_EQ(shown("eta_text"), "1/1/25 00:31 LT");
    startReporting();
    EXPECT_EQ(lastStatic().value("eta"), "2024/12/31 22:31:00");
}

TEST_F(VoyageForms, APastEtaCatchesUpOnlyWhileReportingIsOff)
{
    // The ETA starts at 23:30, so ten minutes put it in the past and the form moves it on to
    // 23:40.
    wait(10min);
    run("open dialog voyageDetails");
    EXPECT_EQ(shown("eta_text"), "31 Dec 23:40 LT");
    startReporting();
    run("open dialog voyageDetails");
    EXPECT_EQ(shown("eta_text"), "31 Dec 23:40 LT");
}

TEST_F(VoyageForms, AnUpdateUnderWayIsReportedAtOnce)
{
    startReporting();
    // The cut at 20 characters gives "Port of Spain, Trini", which then loses its comma.
    EXPECT_EQ(lastStatic().value("destination"), "Port of Spain Trini");

    tap("veskClip.bUpdateVoyage");
    EXPECT_FALSE(isVisible("bStartCruising"));
    choose("bStatus", 7);
    press("bDraught");
    step("sliderDraught.bUp", 3);
    press("bOK");
    EXPECT_EQ(shown("draught_text"), "0.3");
    press("bUpdateVoyage");
    sail();
    // Reports give the draught in tenths, so the 0.3 on the form goes out as 3.
    EXPECT_EQ(lastStatic().value("draught"), 3);
    EXPECT_EQ(service.last(Route::Position).json.value("status"), "8");
}

TEST_F(VoyageForms, BackClosesAnEditorButReturnsFromAPicker)
{
    press("bStatus");
    back();
    EXPECT_EQ(shown("status_text"), "Underway");
    for (const QString &row : QStringList{"bDestination", "bETA", "bDraught"}) {
        press(row);
        back();
        EXPECT_EQ(dialog(), "off") << qPrintable(row);
        // Back has closed the form together with the editor, so it is opened again for the next
        // row.
        tap("veskClip.bStart");
    }

    run("open picker draught");
    tap("scrollListClip.clip8");
    EXPECT_EQ(shown("draught_text"), "0.7");
}

} // namespace
} // namespace pelorin
