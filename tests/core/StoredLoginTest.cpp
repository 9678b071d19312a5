/*
 * Follows a login through launches: the name is kept in the option store, the password in a
 * credential store. One fixture repeats whole launches over scripted credentials; the other holds
 * back the keyring's answer to look at what happens before and after it.
 */
#include "core/StoredLogin.h"
#include "drive/device/ScriptedCredentials.h"
#include "support/StoreTest.h"

#include <gmock/gmock.h>

namespace pelorin {
namespace {

using testing::_;

class StoredLoginTest : public StoreTest
{
protected:
    void launch()
    {
        // The order matters: the login is built on the new store, and has to be bound before
        // load() hands out the values.
        restart();
        credentials.emplace(secrets.filePath("secrets"));
        login.emplace(*store, *credentials);
        load();
    }

    bool isInTheStoreFile(const QByteArray &text) const
    {
        QFile file(storage->filePath());
        return file.open(QFile::ReadOnly) && file.readAll().contains(text);
    }

    // Outlives the credentials made in each launch, so their entries last from one to the next.
    QTemporaryDir secrets;
    std::optional<drive::ScriptedCredentials> credentials;
    std::optional<StoredLogin> login;
};

TEST_F(StoredLoginTest, IsRememberedUntilTheUserOptsOutOfBoth)
{
    launch();
    login->loginusername = "ann@sea.example";
    login->loginpassword = "s3cret";
    login->lastloginaccount = "Basic";
    // One of the two switches is enough to be remembered. The login is forgotten further down,
    // once istrylogin is off as well.
    login->isLogoutRemember = false;
    login->istrylogin = true;
    store->saveOptions();
    EXPECT_FALSE(isInTheStoreFile("s3cret"));

    launch();
    login->forgetUnlessRemembered();
    EXPECT_EQ(login->lastloginusername, "ann@sea.example");
    EXPECT_EQ(login->loginpassword, "s3cret");

    // Now both are off, and the save empties the stored names and removes the password.
    login->istrylogin = false;
    store->saveOptions();
    EXPECT_EQ(onDisk("loginusername"), "");
    EXPECT_EQ(onDisk("lastloginaccount"), "");
    EXPECT_TRUE(credentials->entries().isEmpty());
}

TEST_F(StoredLoginTest, AClearPasswordMovesToTheCredentialStoreWhichClearingEmpties)
{
    // Puts the password into the options in clear text. launch() then restarts over the same
    // storage and finds it there.
    restartWith({{"loginpassword", "s3cret"}});
    launch();
    EXPECT_EQ(login->loginpassword, "s3cret");
    store->saveOptions();
    EXPECT_EQ(credentials->entries().value("loginpassword"), "s3cret");
    EXPECT_FALSE(isInTheStoreFile("s3cret"));

    store->clearOptions();
    EXPECT_TRUE(credentials->entries().isEmpty());
}

struct MockCredentials : CredentialStore {
    // Keeps the reply without calling it, so the password stays unread until the test calls
    // answer.
    void read(const QString &, const QObject *, Reply reply) override { answer = reply; }
    MOCK_METHOD(void, write, (const QString &, const QString &), (override));
    MOCK_METHOD(void, remove, (const QString &), (override));

    Reply answer;
};

/// The keyring answers when the test says so, and any request that the test does not expect fails it.
class SlowKeyringTest : public StoreTest
{
protected:
    // The members are built before this body runs, so the login is already bound when the options
    // load.
    SlowKeyringTest() { load(); }

    testing::StrictMock<MockCredentials> keyring;
    StoredLogin login{*store, keyring};
};

TEST_F(SlowKeyringTest, ALoginWaitsForThePasswordWhichIsNotWrittenBack)
{
    QStringList seen;
    login.whenPasswordRead(&login, [&] { seen.append(login.loginpassword); });
    // Before the answer a save must not touch the keyring: the strict mock fails on any write or
    // removal.
    store->saveOptions();
    keyring.answer("s3cret");
    // The password equals what was just read, so there is nothing to write.
    store->saveOptions();
    EXPECT_EQ(seen, QStringList{"s3cret"});
}

TEST_F(SlowKeyringTest, ALockedOneIsLeftAlone)
{
    // No value stands for a keyring that gave none; the empty password must then neither overwrite
    // nor remove the entry.
    keyring.answer(std::nullopt);
    store->saveOptions();
}

TEST_F(SlowKeyringTest, WhatWasTypedMeanwhileWinsAndIsWrittenOnce)
{
    login.loginpassword = "typed";
    keyring.answer("old");
    // Expected once, so the second save must find it written. The late "old" has not replaced what
    // was typed.
    EXPECT_CALL(keyring, write(_, QString("typed")));
    store->saveOptions();
    store->saveOptions();
}

} // namespace
} // namespace pelorin
