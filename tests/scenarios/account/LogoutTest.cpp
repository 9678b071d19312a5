// How the end of a session meets reporting.

#include "app/AppMain.h"
#include "support/Sailing.h"

namespace pelorin {
namespace {

struct LogoutTest : Sailing {
    void logOutInTheDrawer()
    {
        tap("bSetup");
        wait(600ms);
        tap("leftClip.bSettingsLogin");
        wait(500ms);
        tap("bLoginLogout");
        wait(5s);
    }
};

TEST_F(LogoutTest, ARepairLeavesReportingRunningButTheUsersLogoutStopsIt)
{
    launchReady();
    startReporting();
    sail(1min);

    app().account.session.restartLogin();
    sail(2min);
    EXPECT_EQ(state("reporting"), true);
    EXPECT_EQ(state("panel"), "sending");
    EXPECT_EQ(service.count(Route::Logout), 1);

    logOutInTheDrawer();
    EXPECT_FALSE(state("signedIn").toBool());
    EXPECT_EQ(state("reporting"), false);
    EXPECT_NE(state("panel"), "sending");
    EXPECT_EQ(notifications(), QStringList());

    const int sent = service.count(Route::Position);
    sail(3min);
    EXPECT_EQ(service.count(Route::Position), sent);
    EXPECT_EQ(state("voyages").toArray().size(), 1);
}

} // namespace
} // namespace pelorin
