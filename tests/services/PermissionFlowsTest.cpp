/*
 * Runs the permission flows against scripted answers and gathers the signals they send in one
 * string, "start" or "question". Each test sets the script for a permission, calls a flow and then
 * lets the device's events or clock run, because the answer to a prompt arrives only then. The
 * list of requests tells whether a prompt was opened at all.
 */
#include "ServicesTest.h"

namespace pelorin {
namespace {

using enum PermissionStatus;

/// Flows of their own, so that nothing in the app acts on what they announce.
class PermissionFlowsTest : public ServicesTest
{
protected:
    PermissionFlowsTest()
    {
        QObject::connect(&flows, &PermissionFlows::startDue, [this] { news += "start"; });
        QObject::connect(&flows, &PermissionFlows::backgroundQuestionDue, [this] { news += "question"; });
    }

    PermissionFlows flows{{device.clock, device.permissions, app->core.store, app->core.measures,
                           app->ui.governor, app->dialogs.view, log()}};
    QString news;
};

TEST_F(PermissionFlowsTest, TheLocationLeadsToTheBackgroundQuestionOrToTheStart)
{
    const struct {
        const char *name;
        int apiLevel;
        bool hasAsked;
        // The first answer is the status found at the check, and the next one is what follows the
        // prompt. So {Denied, Granted} prompts once and ends granted, while {Granted} needs no
        // prompt.
        drive::ScriptedPermissions::Script script;
        qsizetype prompts;
        QString news;
    } cases[] = {
        {"held, old system", 28, false, {Granted}, 0, "start"},
        {"held, never offered", 29, false, {Granted}, 0, "question"},
        {"held, offered before", 29, true, {Granted}, 0, "start"},
        {"withdrawn, then granted", 29, true, {Denied, Granted}, 1, "question"},
        {"while in use", 28, false, {OnlyWhenInUse, OnlyWhenInUse}, 1, "start"},
        {"refused", 29, false, {Undecided, Denied}, 1, ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        news.clear();
        device.permissions.requested.clear();
        device.permissions.scripts[Permission::Location] = row.script;
        app->core.measures.deviceAPILevel = row.apiLevel;
        // A dialog is open before each case because a refusal is expected to close it, while the
        // other outcomes leave it open.
        app->dialogs.view.showMessage("update");
        flows.hasAskedForGeoPermissionAlways = row.hasAsked;

        flows.checkForGeoPermission();
        // Has to be read before settling, which delivers the answer and ends the wait.
        EXPECT_EQ(flows.isPermissionWaiting(), row.prompts > 0);
        device.settle();
        EXPECT_FALSE(flows.isPermissionWaiting());
        EXPECT_EQ(device.permissions.requested.size(), row.prompts);
        EXPECT_EQ(news, row.news);
        EXPECT_EQ(flows.hasGeoPermission, !news.isEmpty());
        EXPECT_EQ(app->dialogs.view.isOpen(), !news.isEmpty());
    }
}

TEST_F(PermissionFlowsTest, TheBackgroundIsAskedForOnceAndItsRefusalStopsNothing)
{
    device.permissions.scripts[Permission::BackgroundLocation] = {Undecided, Denied};
    flows.checkForGeoPermissionAlways();
    device.wait(999ms);
    EXPECT_EQ(news, "");
    device.wait(1ms);
    EXPECT_EQ(news, "start");

    // A second call adds no request, so the list still holds a single entry.
    flows.checkForGeoPermissionAlways();
    EXPECT_EQ(device.permissions.requested, QList{Permission::BackgroundLocation});
    app->core.store.saveOptions();
    EXPECT_EQ(device.storage.option("hasAskedForGeoPermissionAlways"), "true");
}

TEST_F(PermissionFlowsTest, APromptThatCannotOpenIsNotWaitedFor)
{
    // The empty second answer is a prompt that fails to open; the flow must give up within the
    // call, as nothing would end the wait later.
    device.permissions.scripts[Permission::Storage] = {Denied, std::nullopt};
    flows.checkForStorageExportPermission();
    EXPECT_FALSE(flows.isPermissionWaiting());
}

} // namespace
} // namespace pelorin
