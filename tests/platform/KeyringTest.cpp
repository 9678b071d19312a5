/*
 * Keeps a password in a real secret service on a private bus and reads it back. Reads mostly go
 * through a new Keyring, so the answer has to come from the service and not from the object that
 * wrote it. Each test starts the service itself, or leaves it out to see what happens without one.
 */
#include "platform/linux/Keyring.h"
#include "support/PrivateBus.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDirIterator>

namespace pelorin {
namespace {

constexpr char secretService[] = "org.freedesktop.secrets";
constexpr char password[] = "s3cret &=Ω";

class KeyringTest : public testing::Test
{
protected:
    static std::optional<QString> readFrom(const QString &dataDir)
    {
        Keyring keyring(dataDir);
        const QObject owner;
        std::optional<QString> secret;
        bool isAnswered = false;
        // The flag tells an answer of nothing from no answer yet, as both leave the secret empty.
        keyring.read("loginpassword", &owner, [&](const std::optional<QString> &answer) {
            secret = answer;
            isAnswered = true;
        });
        EXPECT_TRUE(eventually([&] { return isAnswered; }));
        return secret;
    }

    void expectNoFileHoldsThePassword() const
    {
        for (QDirIterator files(bus.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            // Looks for the plain start of the password only, which would be found even if the
            // characters after it were stored in another form.
            EXPECT_FALSE(file.open(QFile::ReadOnly) && file.readAll().contains("s3cret"))
                << qPrintable(file.fileName());
        }
    }

    PrivateBus bus;
};

TEST_F(KeyringTest, KeepsASecretForItsDataFolderUntilItIsRemoved)
{
    bus.start(secretService, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"},
              "unlock");
    // This Keyring is gone at the end of the statement, so the write must not depend on its living
    // longer.
    Keyring("/boat").write("loginpassword", password);
    EXPECT_EQ(readFrom("/boat"), password);
    // The same key under another data folder is a separate entry.
    EXPECT_EQ(readFrom("/trial"), std::nullopt);
    expectNoFileHoldsThePassword();

    Keyring("/boat").remove("loginpassword");
    EXPECT_EQ(readFrom("/boat"), std::nullopt);
}

/// A locked keyring answers as if it held nothing, which is no sign that the entry has gone.
TEST_F(KeyringTest, ALockedOneAnswersNothingYetKeepsTheSecret)
{
    bus.start(secretService, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"},
              "unlock");
    Keyring("/boat").write("loginpassword", password);
    const QString login = "/org/freedesktop/secrets/collection/login";
    PrivateBus::call(secretService, "/org/freedesktop/secrets", "org.freedesktop.Secret.Service.Lock",
                     {QVariant::fromValue(QList{QDBusObjectPath(login)})});
    EXPECT_EQ(readFrom("/boat"), std::nullopt);

    EXPECT_TRUE(
        PrivateBus::property(secretService, login, "org.freedesktop.Secret.Collection.Locked").toBool());
    const QVariant items =
        PrivateBus::property(secretService, login, "org.freedesktop.Secret.Collection.Items");
    // The item is counted in the service itself, as a read cannot tell a locked entry from a
    // missing one.
    EXPECT_EQ(qdbus_cast<QList<QDBusObjectPath>>(items).size(), 1);
}

TEST_F(KeyringTest, HeldRequestsWaitForTheReleaseAndThenRunInTheirOrder)
{
    bus.start(secretService, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"},
              "unlock");
    Keyring keyring("/boat");
    keyring.hold();
    keyring.write("loginpassword", password);
    std::optional<QString> secret;
    const QObject owner;
    keyring.read("loginpassword", &owner, [&](const std::optional<QString> &answer) { secret = answer; });
    // Waiting for this other reader also gives the held requests time to run, if they were not
    // really held.
    EXPECT_EQ(readFrom("/boat"), std::nullopt);
    EXPECT_FALSE(secret);

    keyring.release();
    // The write was asked for first and must run first. In the other order the read would answer
    // nothing and this wait would fail.
    EXPECT_TRUE(eventually([&] { return secret.has_value(); }));
    EXPECT_EQ(secret, password);
}

TEST_F(KeyringTest, WithoutAServiceItAnswersAndKeepsNothing)
{
    Keyring("/boat").write("loginpassword", password);
    EXPECT_EQ(readFrom("/boat"), std::nullopt);
    // The password must not end up in a file as a substitute for the service.
    expectNoFileHoldsThePassword();
}

} // namespace
} // namespace pelorin
