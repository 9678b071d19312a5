#include "DrawerScenario.h"

namespace pelorin {
namespace {

/// The service, and a large public site beside it that tells a lost service from a lost connection.
struct OnlineTest : DrawerScenario {
    OnlineTest() { options.referenceHost = internet.address(); }

    void changeNetwork(bool hasService, bool hasInternet)
    {
        service.setOffline(!hasService);
        internet.setOffline(!hasInternet);
        // Sent after both servers are switched, so that the app meets the final state and not a
        // mixture.
        run("event network");
        wait(100ms);
    }

    QString internetLine()
    {
        tap("veskClip.bPositionInfo");
        const QString line = text("messageClip.internet_text");
        tap("messageClip.bClose");
        return line;
    }

    standin::Service internet;
};

TEST_F(OnlineTest, EachStateHasItsDialogAndALostConnectionKeepsQuietWhileReporting)
{
    launchReady();
    EXPECT_EQ(dialog(), "off");
    startReporting();
    EXPECT_EQ(internetLine(), "ON");

    changeNetwork(false, true);
    EXPECT_EQ(dialog(), "noQXavailable") << "a lost service is told even while reporting";
    EXPECT_FALSE(isVisible("loadingclip.nointernet"));
    tap("messageClip.bOK");
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(internetLine(), "ON");

    changeNetwork(false, false);
    EXPECT_EQ(dialog(), "off");
    EXPECT_EQ(internetLine(), "off");

    tap("veskClip.bStop");
    // The state is the same as before the stop; announcing it again shows that reporting alone
    // held the dialog back.
    changeNetwork(false, false);
    EXPECT_EQ(dialog(), "nointernet");

    changeNetwork(true, true);
    EXPECT_EQ(dialog(), "off");
    startReporting();
    EXPECT_EQ(internetLine(), "ON");
}

} // namespace
} // namespace pelorin
