/*
 * Opens dialogs by command and checks their fades, stacking, answers and stored choices. The
 * timing tests rest on a simulated clock that wait() moves on, and on a start with no backdrop
 * left on screen, which launchWithoutBackdrop() provides. Image tests fetch the published blur
 * itself, while the others look at visibility, opacity and the name of the open dialog, which is
 * "off" when there is none.
 */
#include "app/AppMain.h"
#include "drive/device/Hand.h"
#include "drive/device/ScriptedDevice.h"
#include "support/SignIn.h"

#include <QFile>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace pelorin {
namespace {

struct DialogTest : SignInScenario {
    // A closing backdrop needs up to 720 ms to fade, so a second is enough for one left from the
    // start to go. Without the wait a test could meet that one instead of its own.
    void launchWithoutBackdrop()
    {
        launchToMainScreen();
        wait(1s);
    }
    double opacity(const QString &path) { return run("view " + path).value("opacity").toDouble(); }
    QPointF centre(const QString &path) { return hand().find(path).surfaceRect().center(); }
    /// The blurred picture behind the dialogs.
    QImage backdrop()
    {
        // The path of the source URL is a slash followed by the picture's id, so mid(1) gives the
        // id to ask the provider for. Asking it directly yields the exact pixels, free of opacity
        // and scaling.
        const QUrl source = hand().find("blurClipBitmapContainer").get("source").toUrl();
        auto *published =
            static_cast<QQuickImageProvider *>(device().surface.engine().imageProvider("published"));
        QSize size;
        return published->requestImage(source.path().mid(1), &size, {});
    }
};

TEST_F(DialogTest, FadesInAfterItsBackdropAndClosesAfterTheFlash)
{
    launchWithoutBackdrop();
    run("open dialog update");
    wait(190ms);
    // The two fades are staggered: at 190 ms the backdrop is past half while the message has not
    // begun, and by 920 ms the message is opaque.
    EXPECT_GT(opacity("blurClipBitmapContainer"), 0.5);
    EXPECT_EQ(opacity("messageClip"), 0);
    wait(730ms);
    EXPECT_EQ(opacity("messageClip"), 1);

    // The tap is sent as a bare command so that the clock can be stepped by hand: the flash shows
    // at once, and the dialog closes at 200 ms, not at 199.
    run("tap bUpdatelater");
    EXPECT_TRUE(isVisible("bUpdatelater.tapclip"));
    wait(199ms);
    EXPECT_EQ(dialog(), "update");
    wait(1ms);
    EXPECT_EQ(dialog(), "off");
    EXPECT_TRUE(isVisible("blurClipBitmapContainer"));
    wait(720ms);
    EXPECT_FALSE(isVisible("blurClipBitmapContainer"));
}

TEST_F(DialogTest, KeepsABackdropThatWasStillFadingOut)
{
    launchWithoutBackdrop();
    run("open dialog update");
    back();
    // The second dialog opens while the first one's backdrop is still fading out. Waiting 900 ms
    // goes past the 720 ms of that fade, so an end of it that still hid the backdrop would show
    // here.
    run("open dialog time");
    wait(900ms);
    EXPECT_TRUE(isVisible("blurClipBitmapContainer"));
    EXPECT_EQ(opacity("blurClipBitmapContainer"), 1);
}

TEST_F(DialogTest, ABackdropIsOfTheThemeInForce)
{
    launchWithoutBackdrop();
    run("open theme night");
    run("open dialog time");
    const QImage night = backdrop();
    ASSERT_FALSE(night.isNull());
    back();
    wait(1s);

    run("open theme day");
    run("open dialog update");
    const QImage day = backdrop();
    // The later comparisons mean something only if the two themes give different pictures, hence
    // the assertion.
    ASSERT_NE(day, night);
    back();
    // The day backdrop is still fading out here, so keeping it would be the easy mistake; the new
    // dialog must show the night picture, pixel for pixel.
    run("open theme night");
    run("open dialog time");
    EXPECT_EQ(backdrop(), night) << "one fading out is taken again";

    run("open theme day");
    run("open dialog update");
    EXPECT_EQ(backdrop(), day) << "one behind an open dialog is taken again";
}

TEST_F(DialogTest, IsModal)
{
    launchWithoutBackdrop();
    // The place is taken before the dialog opens, and the tap then goes to that point, whatever
    // covers it.
    const QPointF settings = centre("bSetup");
    run("open dialog mustupdate");
    hand().tap(settings);
    EXPECT_FALSE(isVisible("bSetup.tapclip"));
    // This outlasts the 200 ms a tapped button takes to act, so a delayed effect would have shown
    // by now.
    wait(250ms);
    EXPECT_EQ(dialog(), "mustupdate");
}

TEST_F(DialogTest, EconomyToastTakesATapBeforeTheDimmedDialogDoes)
{
    launchWithoutBackdrop();
    run("battery 0.1 not charging");
    run("event activate");
    ASSERT_EQ(toast(), "Economy mode activated");
    run("open dialog nogps");
    // In economy mode the dialog lies on a plain dimmed back, with no blurred picture.
    EXPECT_TRUE(isVisible("messageClip.back"));
    EXPECT_FALSE(isVisible("blurClipBitmapContainer"));

    // The same button is tapped twice: the first tap is used up by the toast and leaves the dialog
    // open, the second reaches the button.
    tap("bOK");
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(dialog(), "nogps");
    tap("bOK");
    EXPECT_EQ(dialog(), "off");
}

TEST_F(DialogTest, BackClosesADialogAndIsThenLeftToThePlatform)
{
    launchWithoutBackdrop();
    int leftToPlatform = 0;
    QObject::connect(&device().surface, &Surface::backLeftToPlatform, [&] { ++leftToPlatform; });
    run("open dialog rateus");
    back();
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(leftToPlatform, 0);

    run("open dialog mustupdate");
    back();
    // This dialog refuses to close on Back, and the press is handed to the platform, which the
    // counter shows.
    EXPECT_EQ(dialog(), "mustupdate");
    EXPECT_EQ(leftToPlatform, 1);
}

TEST_F(DialogTest, StillAnswersAfterARotationAndItsChoiceIsKept)
{
    launchWithoutBackdrop();
    run("open dialog time");
    EXPECT_EQ(segment("bDefault"), "on");
    run("resize 1920 1080");
    // Half of the new width of 1920 is 960, so the window has been centred again, give or take two
    // pixels.
    EXPECT_NEAR(centre("bWindow").x(), 960, 2);
    tap("bUTC");
    EXPECT_EQ(dialog(), "off");

    // The choice must come from storage, since the relaunch starts the app afresh.
    relaunch();
    run("open dialog time");
    EXPECT_EQ(segment("bDefault"), "off");
    EXPECT_EQ(segment("bUTC"), "on");
}

TEST_F(DialogTest, TheNoteFieldShowsOnlyInTheNoteDialogsAndHoldsFiveHundredCharacters)
{
    launchWithoutBackdrop();
    for (const QString &id : {QStringLiteral("addNote"), QStringLiteral("editNote")}) {
        run("open dialog " + id);
        wait(1s);
        ASSERT_TRUE(isVisible("messageClip.addNote.stAddNote")) << id.toStdString();
        tap("stAddNote");
        type("Mooring lines");
        run("key enter");
        EXPECT_EQ(text("stAddNote"), "Mooring lines\n") << "Enter begins a new line";
        type(QString(600, u'a'));
        // The 14 characters already there and 600 more make 614, of which the field keeps 500.
        EXPECT_EQ(text("stAddNote").size(), 500);
        back();
        EXPECT_FALSE(isVisible("stAddNote"));
    }
}

TEST_F(DialogTest, TheMenuOfAFleetHoldsEachActionOnce)
{
    launchWithoutBackdrop();
    FleetLists &fleets = app().dialogs.fleetLists;
    run("open dialog fleets2");
    // The menu is built twice on purpose: a second build that added to the first would give eight
    // entries and a visible clip5.
    fleets.makeFleetSubmenu();
    fleets.makeFleetSubmenu();
    QStringList titles, values;
    for (const FleetLists::SubmenuEntry &entry : fleets.fleetsSubmenuList) {
        titles << text("menuClip." + entry.row.name() + ".subtext");
        values << entry.value;
    }
    EXPECT_EQ(titles, (QStringList{"MARK AS DEFAULT", "RENAME", "ADD NOTIFICATION", "DELETE"}));
    EXPECT_EQ(values, (QStringList{"markasdefault", "rename", "addnotification", "delete"}));
    EXPECT_FALSE(isVisible("menuClip.clip5"));
    EXPECT_EQ(hand().find("menuClip.clip4").y(), 120);
    EXPECT_EQ(hand().find("menuClip.backClip").height(), 175);
}

TEST_F(DialogTest, PromptsCloseOrLeadToTheirAddresses)
{
    QJsonObject settings = service.settings();
    settings["androidrate"] = "https://rate.example/pelorin";
    settings["androidupdate"] = "https://update.example/pelorin";
    // The settings file must be named and written before the launch that reads it.
    QFile file(options.settingsFile = folder.filePath("settings.json"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QJsonDocument(settings).toJson());
    file.close();
    launchWithoutBackdrop();

    // A row gives the dialog, the control to tap, the dialog expected to be open afterwards and
    // the address expected to open, empty for none. The mustupdate row opens its address yet stays
    // on screen.
    const struct {
        QString dialog, control, staysOn, opens;
    } cases[]{
        {"rateus", "bRatenow", "off", "https://rate.example/pelorin"},
        {"rateus", "bRatelater", "off", ""},
        {"rateus", "bCancel", "off", ""},
        {"rateGooglePlay", "bYes", "off", "https://rate.example/pelorin"},
        {"rateGooglePlay", "bClose", "off", ""},
        {"rateAppStore", "bNo", "off", ""},
        {"update", "bUpdatenow", "off", "https://update.example/pelorin"},
        {"mustupdate", "bUpdatenow", "mustupdate", "https://update.example/pelorin"},
        {"giveFeedback", "bYes", "off", ""},
        {"navigation", "bOK", "off", ""},
        {"willBeVisible", "bGotIt", "off", ""},
        {"estimatedWarning", "bOK", "off", ""},
        {"estimatedWarning", "bClose", "off", ""},
        {"nogps_permission", "bOK", "off", ""},
    };
    for (const auto &[id, control, staysOn, opens] : cases) {
        // Without this, the address opened by one row would still be there for the next, which may
        // expect none.
        device().browser.openedUrl.clear();
        run("open dialog " + id);
        tap(control);
        EXPECT_EQ(dialog(), staysOn) << id.toStdString() << '.' << control.toStdString();
        EXPECT_EQ(state("openedUrl"), opens) << id.toStdString() << '.' << control.toStdString();
    }
}

} // namespace
} // namespace pelorin
