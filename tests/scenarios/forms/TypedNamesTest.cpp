/*
 * Enters names that mix ASCII with emoji, combining accents and right-to-left text, and checks
 * what is left of them in the static report, the registration and the exported GPX. Each row saves
 * a vessel and a destination, reports, stops and then exports. That order matters, because the
 * export takes the newest voyage.
 */
#include "FormsScenario.h"

#include <QFile>

namespace pelorin {
namespace {

class TypedNames : public FormsScenario
{
protected:
    /// Exports the newest voyage, and reads the file back.
    QString exportNewest()
    {
        run("open dialog myVoyages");
        for (const char *control : {"clip1", "bExport", "bGPX"})
            press(QLatin1String(control));
        EXPECT_EQ(dialog(), "veskExportOK");
        QFile file(options.dataDir + "/documents/" + shown("filename"));
        // A file that cannot be opened gives an empty string, which passes the check for
        // replacement characters and fails only at the one for the name.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

struct Typed {
    QString text;
    /// What the name, the call sign and the destination keep of it.
    QString name, callsign, destination;
};

TEST_F(TypedNames, AreCutAtWholeCharactersAndEveryReportStillGoesOut)
{
    const QString ship = QString::fromUtf8("\U0001F6A2");
    const QString sail = QString::fromUtf8("\u26F5");
    const QString acute = QString::fromUtf8("\u0301");
    const QString rightToLeft = QString::fromUtf8("\u202E\u05D7\u05D9\u05E4\u05D4\u200F Haifa");
    // The call sign keeps at most 7 UTF-16 units: SVX, the sail and one ship make 3 + 1 + 2 = 6,
    // and the second ship would make 8, so it goes whole. Name and destination are cut at 20 units
    // and then lose what is not ASCII: in the last row three ships and "Sea Sea Sea Se" fill the
    // 20, and 14 remain.
    const Typed typed[]{
        {"Piraeus harbour " + sail + ship + ship, "Piraeus harbour ", "Piraeus", "Piraeus harbour "},
        {"SVX" + sail + ship + ship, "SVX", "SVX" + sail + ship, "SVX"},
        {"ABCDEFe" + acute + " Cafe" + acute, "ABCDEFe Cafe", "ABCDEF", "ABCDEFe Cafe"},
        {rightToLeft, " Haifa", rightToLeft.left(7), " Haifa"},
        // 10,000 characters.
        {QString("Sea " + ship).repeated(2000), "Sea Sea Sea Se", "Sea " + ship + 'S', "Sea Sea Sea Se"},
    };
    launch();
    signIn();
    for (int row = 0; const Typed &line : typed) {
        SCOPED_TRACE(row);
        run("open dialog vesselDetails");
        edit("bVesselName", line.text);
        edit("bCallSign", line.text);
        edit("bMMSI", QString::number(237012340 + row++));
        press("fasaDown.bOK");
        setDestination(line.text);

        // The service keeps counting from row to row, so only the growth shows that this row was
        // reported.
        const qsizetype positionsBefore = service.count(Route::Position);
        startReporting();
        EXPECT_GT(service.count(Route::Position), positionsBefore);
        const QJsonObject particulars = lastStatic();
        EXPECT_EQ(particulars["name"].toString(), line.name);
        EXPECT_EQ(particulars["callsign"].toString(), line.callsign);
        EXPECT_EQ(particulars["destination"].toString(), line.destination);
        tap("veskClip.bStop");

        const QString gpx = exportNewest();
        EXPECT_FALSE(gpx.contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(gpx.contains("<name>" + line.destination + ", ")) << qPrintable(gpx.left(300));
    }
}

TEST_F(TypedNames, ABoatWhoseNameWasCutInsideACharacterRegisters)
{
    launch();
    signIn();
    run("open dialog vesselDetails");
    // 19 characters and a ship of two units make 21, one more than fits.
    edit("bVesselName", QString::fromUtf8("Wanderer of the Sea\U0001F6A2"));
    press("fasaDown.bOK");
    ASSERT_EQ(dialog(), "noMMSI");
    press("bYes");
    EXPECT_EQ(dialog(), "boatRegistered");
    EXPECT_EQ(service.last(Route::RegisterVessel).body, R"([{"flag":"","shipname":"Wanderer of the Sea"}])");
}

} // namespace
} // namespace pelorin
