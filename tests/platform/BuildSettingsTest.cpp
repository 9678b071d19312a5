#include "platform/BuildSettings.h"
#include "support/Expressions.h"
#include "support/Testing.h"

#include <QRegularExpression>
#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace pelorin {
namespace {

BuildSettings readFrom(const QByteArray &content, const QString &host = {})
{
    QTemporaryFile file;
    file.open();
    file.write(content);
    file.flush();
    return readBuildSettings({.file = file.fileName(), .host = host});
}

TEST(BuildSettings, TheCommandLineOverlaysTheFileWhichOverlaysTheDefaults)
{
    const QByteArray file = R"({"webHost": "https://a.example/", "captchaKey": "key/"})";
    const BuildSettings settings = readFrom(file);
    EXPECT_EQ(settings.webHost, "https://a.example");
    EXPECT_EQ(settings.captchaKey, "key/");
    EXPECT_EQ(settings.domain, BuildSettings().domain);
    EXPECT_EQ(readFrom(file, "http://b.example").webHost, "http://b.example");
}

TEST(BuildSettings, AFaultIsRefusedWithItsCause)
{
    const std::pair<const char *, const char *> cases[] = {
        {"{", "is not JSON"},
        {"[]", "must hold a JSON object"},
        {R"({"webhost": "https://a.example"})", "no setting called webhost"},
        {R"({"captchaKey": 5})", "captchaKey must be a text"},
        {R"({"webHost": ""})", "webHost must be an http"},
        {R"({"googleTokenUrl": "file:///etc/passwd"})", "googleTokenUrl must be an http"},
    };
    for (const auto &row : cases) {
        EXPECT_THAT([&] { readFrom(row.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(row.second)));
    }
}

TEST(BuildSettings, AnAddressIsRefusedWithWhatIsWrongWithIt)
{
    const std::pair<const char *, const char *> hosts[] = {
        {"https://user:secret@a.example", "--host must not hold a user name or password"},
        {"https://user@a.example", "--host must not hold a user name or password"},
        {"https://a.example:0", "--host needs a port from 1 to 65535"},
        {"https://a.example:65536", "--host needs a port from 1 to 65535"},
        {"https://a.example/mob", "--host must not have a path"},
        {"https://a.example?a=1", "--host must not have a query or a fragment"},
        {"https://a.example/?a=b@c", "--host must not have a query or a fragment"},
        {"ftp://a.example", "--host must be an http or https address"},
        {"https://-a-.example", "--host has no valid host name"},
        {"https://a b.example", "--host has no valid host name"},
        {"https://", "--host has no valid host name"},
        {"https:a.example", "--host has no valid host name"},
        {"https://a.example:+80", "--host needs a port from 1 to 65535"},
    };
    for (const auto &[host, message] : hosts) {
        EXPECT_THAT([&] { readBuildSettings({.host = QString::fromLatin1(host)}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    }
    EXPECT_THAT([&] { readBuildSettings({.referenceHost = "http://a.example:0"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("--reference-host needs")));
    EXPECT_THAT([&] { readFrom(R"({"googleTokenUrl": "https://u:p@a.example/token"})"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("the setting googleTokenUrl must not hold a user name or password")));

    EXPECT_EQ(readBuildSettings({.host = "http://127.0.0.1:8080/"}).webHost, "http://127.0.0.1:8080");
    EXPECT_EQ(readBuildSettings({.host = "http://[::1]:8080"}).webHost, "http://[::1]:8080");
    EXPECT_EQ(readFrom(R"({"googleTokenUrl": "https://a.example:443/token"})").googleTokenUrl,
              "https://a.example:443/token");
}

TEST(BuildSettings, OnlyAServiceWhoseRequestsStartFromItsRootMustHaveNoPath)
{
    for (const QString &root : QStringList{"webHost", "stagingHost", "referenceHost"}) {
        EXPECT_THAT([&] { readFrom(QString(R"({"%1": "https://a.example/mob"})").arg(root).toUtf8()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                        QString("the setting %1 must not have a path").arg(root).toStdString())));
    }
    const BuildSettings tiles = readFrom(R"({"openStreetMapHost": "https://tiles.example.org/osm/",
        "watercolorHost": "https://tiles.example.org/art", "darkTilesHost": "https://tiles.example.org/dark",
        "nauticalTilesHost": "https://tiles.example.org/sea", "mapVendorHost": "https://maps.example.org/v"})");
    EXPECT_EQ(tiles.openStreetMapHost, "https://tiles.example.org/osm");
    EXPECT_EQ(tiles.watercolorHost, "https://tiles.example.org/art");
    EXPECT_EQ(tiles.darkTilesHost, "https://tiles.example.org/dark");
    EXPECT_EQ(tiles.nauticalTilesHost, "https://tiles.example.org/sea");
    EXPECT_EQ(tiles.mapVendorHost, "https://maps.example.org/v");
    EXPECT_THAT(
        [&] { readFrom(R"({"darkTilesHost": "https://tiles.example.org/dark?key=1"})"); },
        testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("must not have a query or a fragment")));
}

TEST(BuildSettings, SoundAddressesAreReadWithoutARegularExpression)
{
    const int compiled = compiledExpressions();
    const BuildSettings settings = readFrom(R"({
        "webHost": "https://a.example:8443", "referenceHost": "http://[::1]:8080",
        "googleTokenUrl": "https://a.example/token?x=1", "androidrate": ""})");
    EXPECT_EQ(settings.referenceHost, "http://[::1]:8080");
    EXPECT_EQ(compiledExpressions(), compiled);

    // The count sees the compiler.
    EXPECT_TRUE(QRegularExpression("a+").isValid());
    EXPECT_EQ(compiledExpressions(), compiled + 1);
}

} // namespace
} // namespace pelorin
