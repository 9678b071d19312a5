#include "platform/BuildSettings.h"
#include "support/Testing.h"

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

} // namespace
} // namespace pelorin
