#include "core/Configuration.h"
#include "core/Activity.h"
#include "core/Identity.h"
#include "core/OptionStore.h"
#include "core/Versions.h"
#include "core/WebHost.h"
#include "drive/device/ScriptedDevice.h"
#include "qx/globals/Globals.h"
#include "service/Service.h"
#include "support/Expressions.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

constexpr auto route = standin::Route::Configuration;

struct ConfigurationTest : testing::Test {
    ConfigurationTest()
    {
        store.loadOptions();
        host.myurl = service.address();
    }

    void check()
    {
        configuration.checkVersion();
        device.settle();
    }

    void reply(const QByteArray &body)
    {
        service.answer(route, body);
        check();
    }

    // Members are built from top to bottom and destroyed in reverse, so each stands below those it
    // is given.
    standin::Service service;
    drive::ScriptedDevice device;
    qx::Globals global;
    Activity activity;
    OptionStore store{device.storage, device.clock};
    WebHost host{device.settings, store};
    Identity identity{{device.info, device.settings, device.clock, store, global}};
    Configuration configuration{
        {device.clock, device.http, device.settings, activity, host, identity, global}};
};

TEST_F(ConfigurationTest, AStoredInstallationIdThatNoServiceTakesIsMadeAnew)
{
    // The id made when nothing was stored; its length is the measure for the ids made later.
    const QString made = identity.installid;
    const std::pair<QString, bool> stored[] = {
        {"170962920000012345", true},  {"", true},     {"1709629200000\u00b912345", false},
        {"17096292000001234!", false}, {"abc", false}, {QString(1000, u'1'), false},
    };
    for (const auto &[installid, stays] : stored) {
        // Counted again in each round just before the load, so that what the round before compiled
        // does not matter.
        const int compiled = compiledExpressions();
        device.storage.setOption("installid", installid);
        device.storage.commit();
        store.loadOptions();
        EXPECT_EQ(identity.installid == installid, stays) << qPrintable(installid.left(20));
        EXPECT_EQ(identity.installid.size(), stays ? installid.size() : made.size());
        // A launch that compiled a regular expression would hold its compiler for good.
        EXPECT_EQ(compiledExpressions(), compiled) << qPrintable(installid.left(20));
        check();
    }
    // The ids were also sent, one check() a round, and the service turned none of them down.
    EXPECT_TRUE(service.refusals().isEmpty()) << qPrintable(service.refusals().join(u'\n'));
}

TEST_F(ConfigurationTest, TheQueryNamesTheUserOnlyWhileSignedIn)
{
    check();
    EXPECT_EQ(service.last(route).query.names.join(u' '), "version installid uniqueId store app veskapp");

    // With a caller the query gains email, loginuserid and login_call. Unless encoded, the "+" of
    // this address could be read as a space, and the "&" would end the value.
    configuration.takeCaller = [] { return Configuration::Caller{true, "a+b&c@sea.example", "7", true}; };
    check();
    const standin::Fields query = service.last(route).query;
    EXPECT_EQ(query.names.join(u' '),
              "version installid email loginuserid uniqueId store login_call app veskapp");
    EXPECT_EQ(query["email"], "a+b&c@sea.example");
    EXPECT_EQ(query["uniqueId"], "drive");
    EXPECT_TRUE(service.refusals().isEmpty());
}

TEST_F(ConfigurationTest, AnEmptyBodyChangesNothingWhileMissingMembersHaveTheirOwnRules)
{
    int starts = 0;
    QObject::connect(&configuration, &Configuration::firstAnswered, [&] { ++starts; });
    // An empty body counts as a server error, and the key stays at its placeholder.
    reply("");
    EXPECT_EQ(configuration.veskchallenge, device.settings.placeholderReportKey);
    EXPECT_EQ(host.serverErrosCountForAnalytics, 1);

    reply(R"({"challenge": "key", "client_country_code": "GR", "cfn": "page"})");
    EXPECT_EQ(configuration.veskchallenge, "key");
    EXPECT_EQ(global.countryCode, "GR");

    // An empty object is an answer, unlike an empty body: the key is emptied and the country falls
    // back to US, but the captcha's file name keeps its last value.
    reply("{}");
    EXPECT_EQ(configuration.veskchallenge, "");
    EXPECT_EQ(global.countryCode, "US");
    EXPECT_EQ(configuration.captchaFileNameEncrypted, "page");
    // Three replies, one signal.
    EXPECT_EQ(starts, 1);
}

TEST_F(ConfigurationTest, OnlyAValueThatIsSetMovesTheCaptchaSwitches)
{
    // Each step starts from what the one before left. False, 0 and an empty text move nothing,
    // which is why 0 comes once while the switches are on and once while they are off. "no" and 2
    // turn them off, 1 turns them on as a number or a text.
    const std::pair<QByteArray, bool> steps[] = {
        {"true", true}, {"false", true}, {"0", true},  {"\"\"", true},  {"\"no\"", false},
        {"1", true},    {"2", false},    {"0", false}, {"\"1\"", true},
    };
    for (const auto &[value, isOn] : steps) {
        reply("{\"loginHasCaptcha\": " + value + "}");
        EXPECT_EQ(configuration.useCaptchaLogin, isOn) << value.constData();
        EXPECT_EQ(configuration.useCaptchaRegister, isOn);
        EXPECT_EQ(configuration.loginAutomaticallyWithoutCaptcha, !isOn);
    }
}

TEST_F(ConfigurationTest, AFailedRefreshIsRetriedOnlyWhenAskedAfreshAndNotInTheBackground)
{
    check();
    service.fail(route);
    check();
    device.wait(2min);
    // The first check and the failed one; two minutes bring no retry.
    EXPECT_EQ(service.count(route), 2);

    configuration.checkVersionAfresh();
    device.wait(500ms);
    // The fresh check fails too and is retried within the half second: 2 + 2 = 4.
    EXPECT_EQ(service.count(route), 4);

    activity.isactive = false;
    device.wait(10min);
    EXPECT_EQ(service.count(route), 4);

    service.restore(route);
    activity.isactive = true;
    // The first call makes up for what was held back in the background; the second finds nothing
    // deferred, so the count rises by one.
    configuration.checkVersionIfDeferred();
    configuration.checkVersionIfDeferred();
    device.wait(10min);
    EXPECT_EQ(service.count(route), 5);
    // The second, third and fourth requests failed.
    EXPECT_EQ(host.serverErrosCountForAnalytics, 3);
}

TEST_F(ConfigurationTest, TheHeadersCarryTheFingerprintAndTheProductionHost)
{
    // The fingerprint is made first, since the headers carry it. They are read by position below,
    // so their order matters.
    identity.getFpt();
    identity.getHeaders();
    // The digest of an id that could not be read.
    EXPECT_EQ(global.headers.at(1).second, "33d41d8cd98f00b204e9800998ecf8427e94");
    EXPECT_EQ(global.headers.at(2).second, "https://www.quendrix.example");
}

TEST_F(ConfigurationTest, ASwitchedHostServesExactlyOneLaunch)
{
    // Each call is one launch: a new store and host over the same storage. The save belongs to it,
    // because what it writes is what the next launch loads.
    const auto hostOfNextLaunch = [this] {
        OptionStore next(device.storage, device.clock);
        const WebHost launched(device.settings, next);
        next.loadOptions();
        next.saveOptions();
        return launched.myurl;
    };
    host.islog = true;
    host.logUrl = device.settings.stagingHost;
    store.saveOptions();
    EXPECT_EQ(hostOfNextLaunch(), device.settings.stagingHost);
    EXPECT_EQ(hostOfNextLaunch(), device.settings.webHost);
}

TEST(Versions, AreComparedByNumberPartByPart)
{
    // As numbers 10 is more than 9, though "1.10" sorts before "1.9.5" as text. The result names
    // the later argument, and 0 means equal; a missing part counts as 0.
    EXPECT_EQ(findLatestVersion("1.10", "1.9.5"), 1);
    EXPECT_EQ(findLatestVersion("1.0", "1.0.1"), 2);
    EXPECT_EQ(findLatestVersion("1.0.0", "1"), 0);
    // 1 * 1,000,000 + 2 * 1,000 + 32.
    EXPECT_EQ(versionStringToNumber("1.2.32"), 1'002'032);
}

} // namespace
} // namespace pelorin
