/*
 * Types commands into the search field of the vessel list and checks what each one changes: the
 * theme, the ids shown, the host, the log, the layout or the country. The fixture writes a
 * settings file that names a second service as the staging host, then launches and signs in, so
 * the file must be complete before the launch. Request counts on the two services tell which host
 * the app talked to. A few commands go straight to the console object instead of through the
 * field.
 */
#include "SearchScenario.h"

#include "app/AppMain.h"
#include "core/reference/CountryPositions.h"

#include <QFile>
#include <QJsonDocument>

namespace pelorin {
namespace {

// Holds two services: the inherited one, which the app uses at first, and staging, which it
// reaches only after a switch.
class Console : public SearchScenario
{
protected:
    void SetUp() override
    {
        // Starts from the service's own settings and replaces two entries, so that the rest of the
        // app behaves as in other scenarios.
        QJsonObject settings = service.settings();
        settings["stagingHost"] = staging.address();
        settings["domain"] = "quendrix.invalid";
        QFile file(options.settingsFile = folder.filePath("settings.json"));
        // A fatal failure here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(QJsonDocument(settings).toJson());
        file.close();
        launchToSearch();
    }

    QString clipboard() { return state("clipboard").toString(); }
    QString host() { return app().core.host.myurl; }
    QString log() { return text("testtext"); }
    // Tells whether a text was taken as a command: a recognised one gives up the focus of the
    // field, another text keeps it.
    bool isKeyboardUp() { return app().dialogs.searchList.stLongList.hasFocus(); }

    standin::Service staging;
};

TEST_F(Console, ACommandMatchesExactlyAndIsNeverSentToTheService)
{
    // Near misses: another case, a trailing blank and unknown words. The exact forms follow below,
    // and the count at the end covers them all, so a mistyped command is not searched for either.
    for (const QString &text : QStringList{"#VIXOQ", "#vixoq ", "#qiroxul", "$any$"}) {
        search(text);
        EXPECT_FALSE(app().ui.theme.isNight()) << qPrintable(text);
        EXPECT_TRUE(isKeyboardUp()) << qPrintable(text);
    }
    search("#yiv");
    EXPECT_FALSE(isKeyboardUp());
    search("#vixoq");
    EXPECT_TRUE(app().ui.theme.isNight());
    EXPECT_EQ(service.count(Route::VesselSearch), 0);
}

TEST_F(Console, TheIdsAreShownAndCopied)
{
    search("#zelmorvak");
    const QString installid = text("dtext");
    EXPECT_EQ(installid.size(), 18);
    tap("bCopy");
    EXPECT_EQ(clipboard(), installid);
    EXPECT_EQ(toast(), "InstallID copied to clipboard");
    wait(6s);

    tap("messageClip.bStep2");
    search("#quv");
    EXPECT_EQ(text("dtext"), app().core.identity.fpt);
    tap("bOK");

    tap("messageClip.bStep2");
    search("#qovtrixa");
    wait(1s);
    EXPECT_EQ(text("dtext"), "drive");
    // Unlike the first id, this one is on the clipboard without a tap on the copy button.
    EXPECT_EQ(clipboard(), "drive");
    EXPECT_EQ(toast(), "Device ID copied to clipboard");
}

TEST_F(Console, AHostSwitchStaysInsideTheServicesDomain)
{
    // Most of these texts hold a sign that would end the host name early or alter it if it were
    // put in front of the domain: a user part, a path, a query, a port, a backslash, an
    // ideographic full stop or an escape. The last lacks the closing mark. The host must stay as
    // it was.
    for (const QString &text :
         QStringList{"#xoq@evil.example/#", "#xoq.evil.example/#", "#xoq.evil.example?#", "#xoq:80#",
                     "#xoq.evil.example\\#", "#xoq。evil#", "#xoq%2f#", "%xoq.evil.example#%", "#xoqtest"}) {
        search(text);
        EXPECT_EQ(host(), service.address()) << qPrintable(text);
    }
    // The two parts and the domain are joined in order: "xoq-2." and "eu", then a dot and
    // "quendrix.invalid". The form with percent signs gives http instead of https.
    search("#xoq-2.#eu#");
    EXPECT_EQ(host(), "https://xoq-2.eu.quendrix.invalid");
    // Not typed: this form is searched for as well, and no test leaves the machine.
    app().diagnostics.console.checkDebug("%xoq1%");
    EXPECT_EQ(host(), "http://xoq1.quendrix.invalid");
    search("#qiz");
    EXPECT_EQ(host(), service.address());
}

TEST_F(Console, WithTheLogOnASwitchedHostServesOneMoreLaunch)
{
    search("#zrivu");
    search("aeg");
    EXPECT_EQ(staging.count(Route::VesselSearch), 1);
    search("#zeq");
    EXPECT_TRUE(log().contains("url: " + staging.address()));

    relaunch();
    // The first relaunch fetches its configuration from the switched host. The count stays at 1
    // after the second, so the switch lasts for one launch and is then dropped.
    EXPECT_EQ(staging.count(Route::Configuration), 1);
    relaunch();
    EXPECT_EQ(staging.count(Route::Configuration), 1);
}

TEST_F(Console, AReadOutModeKeepsTheLinesButTakesNoMore)
{
    search("#zeq");
    const QString lines = log();
    search("#vozqulmax");
    search("#zrivu");
    // The lines taken before the mode was entered are still there, and the host switch in between
    // added none.
    EXPECT_EQ(log(), lines);
    EXPECT_EQ(service.last(Route::Nearby).header("Cookie"), "");
    EXPECT_EQ(app().diagnostics.probe.debugAppServer(), "stand-in");

    search("#qumvazrix");
    // Placing the read-out replaces the kept lines instead of adding to them.
    app().diagnostics.readOuts.checkAndPlaceDebugText();
    EXPECT_EQ(log(), "API level: 28");
    search("#v8q");
    EXPECT_FALSE(isVisible("testtext"));
    EXPECT_EQ(log(), "");
}

TEST_F(Console, OnlyTheStaticMapReadOutBringsTheHiddenFieldBack)
{
    for (const auto &[command, isShown] :
         {std::pair<QString, bool>{"#quzelvoxirmatqulezo", true}, {"#qv4zix7ro", false}}) {
        search(command);
        search("#v8q");
        ASSERT_FALSE(isVisible("testtext"));
        // Sets the mode by hand, as #v8q has just hidden the field. What differs between the two
        // rounds is thus the command typed before it.
        app().services.log.debugMode = DebugMode::ReadOut;
        app().diagnostics.readOuts.checkAndPlaceDebugText();
        EXPECT_EQ(isVisible("testtext"), isShown) << qPrintable(command);
    }
}

TEST_F(Console, CommandsWithAnArgumentReadIt)
{
    // The number is taken without a range check, so negative and huge heights pass through, and a
    // text that is no number gives 0.
    const std::pair<QString, int> heights[] = {
        {"#xz60#", 60}, {"#xz99999999#", 99999999}, {"#xz-5#", -5}, {"#xzabc#", 0}};
    for (const auto &[text, height] : heights) {
        app().diagnostics.console.checkDebug(text);
        wait(1s);
        EXPECT_EQ(app().core.measures.addstatusbar, height) << qPrintable(text);
    }
    // The order matters: the second and third texts are not accepted and must leave the longitude
    // of Italy from the first. Two blanks as the code give the US.
    const std::pair<QString, QString> countries[] = {
        {"#Qz-it", "IT"}, {"#zv.zz", "IT"}, {"#qz-fr", "IT"}, {"#zv.  ", "US"}};
    for (const auto &[text, country] : countries) {
        search(text);
        EXPECT_EQ(app().core.positions.curloc.lon, getCountryLon(country)) << qPrintable(text);
    }
}

TEST_F(Console, TheLayoutTheTestFlagsTheLayersAndTheTestDialogFollowTheirCommands)
{
    search("#mozqir");
    EXPECT_TRUE(app().core.measures.istablet);
    search("#xelvu");
    EXPECT_FALSE(app().core.measures.istablet);
    EXPECT_TRUE(app().core.measures.isforcephone);

    EXPECT_FALSE(app().account.session.isSocialLoginSupported);
    search("#zavqixmorletu");
    EXPECT_TRUE(app().account.session.isSocialLoginSupported);

    // The layers page shows the vessels layer as the filter keeps it, once the command renders it.
    run("open page clipLayersVesk");
    run("open dialog selectMyVessel");
    app().filters.filter.isshowshipsgroup = false;
    search("#voxqil");
    EXPECT_EQ(segment("clipLayersVesk.bShipsGroup"), "off");

    search("#qevzolux");
    EXPECT_EQ(dialog(), "hiddenMessage");
}

TEST_F(Console, ClearingEndsTheRunAndLeavesAFirstLaunch)
{
    const QString installid = app().core.identity.installid;
    tap("longListUp.longlist");
    // Typed without search(), whose wait would run into the end of the app. The app still takes
    // the next wait, and after it no command at all.
    type("#qulzo");
    accepts("wait 2000");
    EXPECT_FALSE(accepts("state"));

    ++options.device.seed;
    launch();
    wait(5s);
    EXPECT_NE(app().core.identity.installid, installid);
    EXPECT_FALSE(isSignedIn());
}

TEST_F(Console, NeitherTheLogNorTheStatisticsHoldASecret)
{
    search("#zeq");
    search("#zorvaqex");
    search("#vorqizux");
    app().account.session.refreshLogin();
    wait(6s);
    search("#zivmoqxaruleq");
    wait(1s);
    EXPECT_EQ(toast(), "User statistics copied to clipboard.");

    const QStringList lines = clipboard().split(u'\n');
    // The lines below are read by index, so a line added to or removed from the statistics moves
    // them and this count.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[2], "First Launch Date: null");
    EXPECT_EQ(lines[9], "Visible user email: " + demo.email);
    EXPECT_EQ(lines[10], "Is logged in: true");
    EXPECT_EQ(lines[27], "App : vesk");

    // One login from SetUp and one from refreshLogin(), so the log was on while a password was
    // being sent.
    EXPECT_EQ(service.count(Route::Login), 2);
    const QString cookie = service.last(Route::Services).header("Cookie").section(u'=', 1);
    for (const QString &secret : {demo.password, cookie, QStringLiteral("stand-in-challenge")})
        EXPECT_FALSE((log() + clipboard()).contains(secret)) << secret.toStdString();
}

} // namespace
} // namespace pelorin
