/*
 * Checks the log that the app draws over its own screen: which messages reach it, how it is laid
 * out and what it does to the stored host. Nothing is written before startLog, and exitLog hides
 * the field and empties the text.
 */
#include "ServicesTest.h"

namespace pelorin {
namespace {

class OnScreenLog : public ServicesTest
{
protected:
    // Looked up at each call, because the field does not exist until the log is started.
    View field() { return device.surface.root()["testtext"]; }
};

TEST_F(OnScreenLog, EachChannelWritesOnlyWhileItIsOn)
{
    log().messageLog("too early");
    EXPECT_FALSE(field());

    log().startLog();
    EXPECT_TRUE(field().text().startsWith("Start log at "));
    EXPECT_TRUE(field().text().endsWith("\nurl: " + service.address() + '\n'));

    log().clearLog();
    log().messageLog("one");
    log().messageLogFirebase("dropped");
    log().debugMode = DebugMode::ReadOut;
    // These switches open the Firebase channel but close the plain one, so of the next three
    // messages only "two" is kept.
    log().istestfirebase = true;
    log().messageLog("dropped");
    log().messageLogFCM("dropped");
    log().messageLogFirebase("two");
    log().hideLogText();
    EXPECT_EQ(field().text(), "one\ntwo\n");

    log().copyLogToCLipboard();
    device.wait(200ms);
    EXPECT_EQ(device.clipboard.text, "one\ntwo\n");
    EXPECT_EQ(app->ui.toast.text(), "Log copied to clipboard");
}

TEST_F(OnScreenLog, FollowsTheSurface)
{
    log().startLog();
    device.resize({1920, 1080});
    device.wait(2s);
    const QRectF rect = field().surfaceRect();
    EXPECT_NEAR(rect.left(), 10 + app->core.measures.buttonsScale, 0.5);
    EXPECT_NEAR(rect.width(), 0.9 * 1920, 0.5);
    EXPECT_NEAR(rect.bottom(), 0.9 * 1080, 0.5);
    EXPECT_TRUE(field().text().contains("orientation width:1920"));
}

TEST_F(OnScreenLog, StoresASwitchedHostOnlyWhileItIsOn)
{
    app->core.host.logUrl = "https://staging.example";
    log().startLog();
    app->core.store.saveOptions();
    EXPECT_EQ(device.storage.option("logUrl").toString(), "https://staging.example");

    log().exitLog();
    // Leaving the log clears the stored host by itself, without another saveOptions.
    EXPECT_EQ(device.storage.option("logUrl").toString(), "");
    EXPECT_FALSE(field().isVisible());
    EXPECT_EQ(log().text(), "");
}

} // namespace
} // namespace pelorin
