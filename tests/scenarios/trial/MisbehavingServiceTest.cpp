// Every request of the app answered with bodies that are malformed, mistyped, cut off or huge.

#include "Trial.h"
#include "app/AppMain.h"
#include "drive/device/ScriptedDevice.h"
#include "platform/Storage.h"
#include "support/Sailing.h"

#include <QJsonDocument>

namespace pelorin {
namespace {

using standin::Route;

/// Every request that the app makes itself. Pages, the captcha page, map tiles and the OAuth provider are
/// fetched by the browser, the web view, the map and the desktop's sign-in, which the driver plays.
constexpr std::pair<Route, const char *> everyRoute[]{
    {Route::Root, "root"},
    {Route::Configuration, "configuration"},
    {Route::Login, "login"},
    {Route::Logout, "logout"},
    {Route::SessionCheck, "session check"},
    {Route::Services, "services"},
    {Route::Register, "registration"},
    {Route::PasswordReset, "password reset"},
    {Route::DeleteAccount, "deletion"},
    {Route::SocialAuthenticate, "Google sign-in"},
    {Route::CreateAccount, "account creation"},
    {Route::Position, "position report"},
    {Route::Static, "static report"},
    {Route::RegisterVessel, "vessel registration"},
    {Route::AccountVessel, "account's vessel"},
    {Route::VesselSearch, "vessel search"},
    {Route::GlobalSearch, "global search"},
    {Route::Nearby, "nearby"},
    {Route::OverWater, "over-water picture"},
};

/// Each member that some answer has, with a value of the wrong kind.
QByteArray mistyped(const QJsonValue &wrong)
{
    QJsonObject object;
    for (const char *name : {"status",
                             "message",
                             "val",
                             "user",
                             "userid",
                             "plan_name",
                             "email",
                             "ar",
                             "settings",
                             "result",
                             "options",
                             "user_id",
                             "services",
                             "challenge",
                             "mapproviders",
                             "client_country_code",
                             "loginHasCaptcha",
                             "cfn",
                             "code",
                             "mmsi",
                             "results",
                             "typeId",
                             "id",
                             "value",
                             "desc",
                             "inFleet",
                             "meta",
                             "access_token",
                             "id_token",
                             "refresh_token",
                             "expires_in",
                             "token_type"})
        object.insert(QLatin1String(name), wrong);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// Rows of ships, ports, vessels and finds whose every field is of the wrong kind.
QByteArray mistypedRows(const QJsonValue &wrong)
{
    QJsonObject row;
    for (const char *name :
         {"MMSI",    "SHIPNAME",  "IMO",          "CALLSIGN", "SHIPTYPE",  "LENGTH",       "WIDTH",
          "DRAUGHT", "SHIP_ID",   "FLAG",         "COUNTRY",  "AREA_NAME", "TYPE_SUMMARY", "TYPE_COLOR",
          "SPEED",   "COURSE",    "HEADING",      "INRANGE",  "ELAPSED",   "LAT",          "LON",
          "PORT_ID", "PORT_NAME", "COUNTRY_CODE", "CENTERX",  "CENTERY",   "SHIPCOUNT"})
        row.insert(QLatin1String(name), wrong);
    return QJsonDocument(QJsonArray{row, row, wrong}).toJson(QJsonDocument::Compact);
}

QList<QByteArray> badBodies()
{
    const QByteArray wide(24 << 20, 'a');
    QByteArray longList = "[";
    for (int row = 0; row < 100000; ++row)
        longList += R"({"MMSI":"237012345","SHIPNAME":"ALBA","LAT":37.9,"LON":23.6},)";
    longList.back() = ']';
    return {
        "",
        "{",
        R"({"status":"success","val":"succ)",
        "<html><body><h1>502 Bad Gateway",
        QByteArray("\xff\xfe\x00\x01\x80{\"status\":\"success\"}", 24),
        "null",
        "true",
        "-1e999",
        R"("success")",
        "[]",
        R"([1,"a",null,{},[]])",
        mistyped(QJsonArray{1, "x"}),
        mistyped(QJsonObject{{"a", 1}}),
        mistyped(-1.5e300),
        mistyped(QJsonValue::Null),
        mistypedRows(QJsonObject{}),
        mistypedRows("NaN"),
        mistypedRows(QJsonValue::Null),
        QByteArray(100000, '[') + QByteArray(100000, ']'),
        R"({"status":"success","val":"success","message":")" + wide + R"("})",
        wide,
        longList,
    };
}

struct MisbehavingServiceTest : Sailing {
    /// After a mistyped configuration the app signs its reports with a key that the service does not hold,
    /// and the service refuses them; each round checks the others.
    void TearDown() override {}

    void SetUp() override
    {
        QFile file(options.settingsFile = folder.filePath("settings.json"));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(QJsonDocument(service.settings()).toJson());
    }

    void tryTo(std::initializer_list<const char *> commands)
    {
        for (const char *command : commands)
            tryTo(QString::fromUtf8(command));
    }
    void tryTo(const QString &command)
    {
        const bool taken = accepts(command);
        if (!taken)
            refused.append(command);
        else if (command.startsWith(u"tap ") || command.startsWith(u"open "))
            accepts("wait 500");
    }

    /// The commands of the errands that the app did not take.
    QStringList refused;

    /// Goes where each request of the app is made, taking whatever comes.
    void errands()
    {
        launch();
        wait(3s);
        // Without a first answer to its configuration the app does not start, and offers nothing more.
        if (!state("started").toBool()) {
            wait(2min);
            return;
        }
        tryTo({"tap veskClip.bStart", "wait 300", "tap fasaDown.bStartCruising", "wait 300",
               "tap messageClip.bClose"});
        for (int minute = 0; minute < 11 * 12; ++minute) {
            position.latitude += 0.00012;
            fix();
            wait(5s);
        }
        tryTo({"event deactivate", "wait 70000", "event activate", "tap veskClip.bStop", "wait 1000",
               "key back", "key back"});

        app().core.positions.lastgpspos = {37, 23};
        app().search.globalSearch.loadSearchNew("aeg");
        tryTo({"wait 2000", "open dialog selectMyVessel", "tap longListUp.longlist", "type alba", "wait 1600",
               "tap longListUp.longlist", "type #vozqulmax", "wait 1600", "key back", "key back",
               "key back"});

        tryTo({"open dialog vesselDetails", "tap messageClip.bVesselName", "type WANDERER",
               "tap messageClip.bOK", "tap messageClip.fasaDown.bOK", "tap messageClip.bYes", "wait 2000",
               "key back", "key back"});

        tryTo({"open page clipLogin", "tap leftClip.bDeleteAccount", "tap messageClip.clip1",
               "tap messageClip.passwordMC"});
        tryTo("type " + standin::demoAccount().password);
        tryTo({"tap messageClip.bOnOffConfirmDelete", "tap messageClip.bSubmit", "wait 3000", "key back",
               "key back"});
        if (!service.backend.account(standin::demoAccount().email))
            service.backend.accounts.append(standin::demoAccount());

        tryTo({"open dialog forgotPassword", "tap messageClip.bEmail", "type skipper@sea.example",
               "key enter", "wait 1000", "key back", "key back"});

        tryTo({"open dialog registerNewEmail", "tap messageClip.bEmail", "type zoe@sea.example",
               "tap messageClip.bPassword", "type secret12", "tap messageClip.bFirstName", "type Zoe",
               "tap messageClip.bLastName", "type Hara", "tap messageClip.bState", "type tex", "wait 2000",
               "tap messageClip.clip1", "tap messageClip.bPrivate", "tap messageClip.bTerms",
               "tap messageClip.bCreateAccount", "wait 500"});
        if (service.backend.configuration["loginHasCaptcha"].toBool())
            tryTo("captcha " + service.backend.captchaToken);
        tryTo({"wait 2000", "key back", "key back"});

        device().settings.googleClientId = "client";
        app().account.session.isSocialLoginSupported = true;
        tryTo({"google choose ada@sea.example Ada Byron", "open dialog registerNew",
               "tap messageClip.bLoginGoogle", "wait 7000", "tap messageClip.bCountry", "type spa",
               "wait 2000", "tap messageClip.clip1", "tap messageClip.bState", "type gal", "wait 2000",
               "tap messageClip.clip1", "tap messageClip.bBusiness", "tap messageClip.bSave", "wait 2000",
               "key back", "key back"});

        tryTo({"open page clipLogin", "tap leftClip.bLoginLogout", "wait 2000", "key back", "key back",
               "wait 1000", "open dialog login", "wait 500", "tap messageClip.bEmail"});
        tryTo("type " + standin::demoAccount().email);
        tryTo("tap messageClip.bPassword");
        tryTo("type " + standin::demoAccount().password);
        tryTo({"tap messageClip.fasaDown.bLogin", "wait 5000", "key back", "key back"});
        run("state");
    }

    /// Each voyage's stored points, by its journal.
    QHash<QString, QList<QJsonObject>> voyages()
    {
        Storage storage(options.dataDir, Storage::Durability::Kill);
        storage.load();
        QHash<QString, QList<QJsonObject>> points;
        for (const Storage::Journal &journal : storage.journals())
            points.insert(journal.id, storage.entries(journal.id).value_or(QList<QJsonObject>()));
        return points;
    }

    QJsonObject storedVessel()
    {
        Storage storage(options.dataDir, Storage::Durability::Kill);
        storage.load();
        return storage.option("myVesselsList").toArray().first().toObject();
    }
};

TEST_F(MisbehavingServiceTest, NoAnswerBreaksTheAppOrWhatItStored)
{
    // The errands reach every route while the service behaves.
    errands();
    EXPECT_EQ(refused, QStringList());
    for (const auto &[route, name] : everyRoute)
        EXPECT_GT(service.count(route), 0) << "no errand reaches the " << name;
    run("event exit");
    const QJsonObject vessel = storedVessel();
    ASSERT_EQ(vessel["sname"], "ALBA");

    trial::Dice dice(trial::seed());
    const QList<QByteArray> bodies = badBodies();
    const int rounds = trial::size(4, 100);
    const trial::Stopwatch stopwatch;
    const qint64 memoryAtStart = trial::residentKiB();
    qsizetype requests = 0;
    QMap<Route, qsizetype> badAnswers;
    QList<Route> misbehaving;
    for (int round = 0; round < rounds; ++round) {
        const auto before = voyages();
        service.clearRequests();
        // Each round sets out as the skipper who is signed in, before the errands delete and create accounts.
        service.backend.accounts = {standin::demoAccount()};
        store("istrylogin", "true");
        store("loginusername", standin::demoAccount().email);
        store("loginpassword", standin::demoAccount().password);
        service.backend.configuration["loginHasCaptcha"] = dice.chance(0.3);
        // Each route in turn, and two more at random: with more, the errands seldom get far enough to
        // meet the later routes.
        const qsizetype routes = std::size(everyRoute);
        misbehaving = {everyRoute[(round + trial::seed()) % routes].first, dice.pick(everyRoute).first,
                       dice.pick(everyRoute).first};
        for (const Route route : std::as_const(misbehaving)) {
            const int roll = dice.between(0, 9);
            if (roll < 7)
                service.answer(route, bodies.at(dice.between(0, int(bodies.size()) - 1)));
            else if (roll < 9)
                service.cut(route);
            else
                service.fail(route, dice.pick(std::array{204, 301, 404, 500}));
        }
        const qsizetype refusedBefore = service.refusals().size();
        errands();
        if (!misbehaving.contains(Route::Configuration)) {
            EXPECT_EQ(service.refusals().mid(refusedBefore), QStringList()) << "round " << round;
        }
        requests += service.requests().size();
        for (const Route route : QSet<Route>(misbehaving.begin(), misbehaving.end()))
            badAnswers[route] += service.count(route);
        run("event exit");

        // What was stored before is still there, point by point.
        for (const auto &[route, name] : everyRoute)
            service.restore(route);
        const auto after = voyages();
        for (const auto &[journal, points] : before.asKeyValueRange()) {
            ASSERT_TRUE(after.contains(journal)) << "round " << round << " lost a voyage";
            ASSERT_EQ(after[journal].mid(0, points.size()), points) << "round " << round;
        }
        ASSERT_EQ(storedVessel(), vessel) << "round " << round;
    }

    QStringList tally;
    for (const auto &[route, name] : everyRoute)
        tally.append(QStringLiteral("%1 %2").arg(badAnswers.value(route)).arg(QLatin1String(name)));
    trial::report(
        "misbehaving service",
        QString::asprintf("%d rounds of %lld routes and %lld bad bodies, %lld requests, misanswered: "
                          "%s; %lld refused, %.1f s, resident memory %lld KiB at start and %lld "
                          "KiB at the end",
                          rounds, qsizetype(std::size(everyRoute)), bodies.size(), requests,
                          qPrintable(tally.join(u", ")), service.refusals().size(), stopwatch.seconds(),
                          memoryAtStart, trial::residentKiB()));
}

} // namespace
} // namespace pelorin
