// Runs the app and the driver as processes of their own.

#include "platform/Storage.h"
#include "service/Service.h"
#include "support/PrivateBus.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QJsonDocument>

#include <csignal>

namespace pelorin {
namespace {

struct Programs : testing::Test {
    QJsonValue stored(const QString &key)
    {
        Storage storage(dataDir);
        storage.load();
        return storage.option(key);
    }

    PrivateBus session;
    standin::Service service;
    QString dataDir = session.home() + "/data";
    QStringList arguments{"--host", service.address(), "--data-dir", dataDir};
};

TEST_F(Programs, TheAppStartsOnceADataFolderAndEndsInOrderOnASignal)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        service.clearRequests();
        ChildProcess app(PELORIN_APP, arguments);
        ASSERT_TRUE(eventually([&] { return service.count(standin::Route::Configuration) > 0; }));
        const QString installid = service.last(standin::Route::Configuration).query["installid"];
        ASSERT_TRUE(eventually([&] { return stored("installid") == installid; }));

        ChildProcess second(PELORIN_APP, arguments);
        EXPECT_EQ(second.finish(), 1);
        EXPECT_TRUE(second.errors().contains("already running"));

        app.send(signal);
        EXPECT_EQ(app.finish(), 0) << app.errors().toStdString();
    }
    EXPECT_EQ(stored("buttonsScale").toDouble(), 1.25);
}

TEST_F(Programs, ABadOptionGetsOneLineAndAFailure)
{
    qunsetenv("XDG_RUNTIME_DIR");
    for (const QString &program : QStringList{PELORIN_APP, PELORIN_DRIVE}) {
        for (const QStringList &bad :
             {QStringList{"--sails"}, {"--host", "ftp://a.example"}, {"--settings", dataDir + "/none"}}) {
            ChildProcess child(program, arguments + bad);
            EXPECT_EQ(child.finish(), 1);
            EXPECT_EQ(child.errors().count(u'\n'), 1) << child.errors().toStdString();
        }
    }
}

TEST_F(Programs, TheDriverAnswersEachLineAndEndsAfterTheExitEvent)
{
    ChildProcess driver(PELORIN_DRIVE, arguments, "state\nwait soon\nevent exit\nstate\n");
    EXPECT_EQ(driver.finish(), 0);

    const QByteArrayList lines = driver.output().toUtf8().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(QJsonDocument::fromJson(lines[0])["started"], true);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1])["ok"], false);
    EXPECT_EQ(lines[2], R"({"ok":true})");
}

} // namespace
} // namespace pelorin
