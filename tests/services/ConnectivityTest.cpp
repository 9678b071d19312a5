/*
 * Checks the services that depend on the network or on a place: the connectivity check, the
 * message banner and the country locator. The connectivity tests use two local services, one as
 * the app's own server and one as the wider internet, and switch each off separately. Each change
 * of network makes the app check again, and its result shows in a pair of flags, internet first,
 * in the open dialog and in the offline mark.
 */
#include "ServicesTest.h"

#include <QBuffer>
#include <QImage>

namespace pelorin {
namespace {

using standin::Route;

class ConnectivityTest : public ServicesTest
{
protected:
    ConnectivityTest()
    {
        // The base class has started the app with one service as both hosts; a reference host of
        // its own lets the internet fail while the app's service still answers, and the other way
        // round.
        device.settings.referenceHost = internet.address();
        dismissWizard();
        // The offline mark is a badge on the indicator, and shows only with it.
        app->ui.indicator.showLoadingClip(Loading::Working);
    }

    void changeNetwork(bool hasService, bool hasInternet)
    {
        // Both services are switched before the change is announced, since the announcement starts
        // the check; settling then lets it finish before the caller looks.
        service.setOffline(!hasService);
        internet.setOffline(!hasInternet);
        device.network.change();
        device.settle();
    }

    Connectivity &connectivity() { return app->services.connectivity; }
    std::pair<bool, bool> flags() { return {connectivity().isinternet(), connectivity().isinternetQX()}; }
    QString dialog() const { return app->dialogs.view.pos(); }
    bool isMarked() const { return hand.find("loadingclip.nointernet").isVisible(); }

    standin::Service internet;
    drive::Hand hand{device};
};

TEST_F(ConnectivityTest, TellsALostServiceFromALostInternetUntilBothAreBack)
{
    EXPECT_EQ(flags(), std::pair(true, true));
    EXPECT_EQ(dialog(), "off");

    changeNetwork(false, true);
    EXPECT_EQ(flags(), std::pair(true, false));
    EXPECT_EQ(dialog(), "noQXavailable");
    EXPECT_FALSE(isMarked());

    changeNetwork(false, false);
    EXPECT_EQ(flags(), std::pair(false, false));
    EXPECT_EQ(dialog(), "nointernet");
    EXPECT_TRUE(isMarked());

    changeNetwork(true, true);
    EXPECT_EQ(flags(), std::pair(true, true));
    EXPECT_EQ(dialog(), "off");
    EXPECT_FALSE(isMarked());

    // A check that finds everything in order closes only the connectivity dialogs, so this
    // unrelated one has to stay open.
    app->dialogs.view.showMessage("update");
    changeNetwork(true, true);
    EXPECT_EQ(dialog(), "update");
}

TEST_F(ConnectivityTest, WhileReportingOnlyALostServiceOpensADialog)
{
    QList<bool> shown;
    QObject::connect(&connectivity(), &Connectivity::checked, [&] { shown.append(flags().first); });
    connectivity().isReporting = [] { return true; };

    changeNetwork(false, false);
    EXPECT_EQ(dialog(), "off");
    EXPECT_TRUE(isMarked());

    changeNetwork(false, true);
    EXPECT_EQ(dialog(), "noQXavailable");
    hand.tap("messageClip.bOK");
    device.wait(tapDelay);
    EXPECT_EQ(dialog(), "off");

    changeNetwork(true, true);
    // Three changes give two entries: the internet flag goes to false, then to true, and the last
    // change brings back only the service.
    EXPECT_EQ(shown, (QList{false, true}));
}

TEST_F(ConnectivityTest, AnOvertakenCheckHasNoSay)
{
    // The stalled request gets no answer, so settling inside changeNetwork needs a short limit
    // here; the longer one returns before the next check.
    device.setPatience(100ms);
    internet.stall(Route::Root);
    changeNetwork(false, true);
    device.setPatience(5s);
    changeNetwork(true, true);
    // Waits beyond the request time-out, so that the overtaken check has failed by now and would
    // have changed the flags or opened a dialog if it still counted.
    device.wait(HttpClient::timeOut + 1s);
    EXPECT_EQ(flags(), std::pair(true, true));
    EXPECT_EQ(dialog(), "off");
}

using MessageBannerTest = ServicesTest;

TEST_F(MessageBannerTest, ShowsEachBannerOnceFittedAndLinked)
{
    dismissWizard();
    QBuffer png;
    QImage picture(60, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(&png, "PNG");
    service.answer(Route::Root, png.data());
    DialogView &dialogs = app->dialogs.view;
    const MessageBanner::Banner banner{service.address(), "https://news.example/1", "b1"};

    app->services.banner.callMessageBanner(banner, "soon");
    // "soon" means ten seconds: nothing is open after 9999 ms, and the banner is there one
    // millisecond later.
    device.wait(9999ms);
    EXPECT_FALSE(dialogs.isOpen());
    device.wait(1ms);
    // The 60 by 20 picture is enlarged five times to 300 by 100, which keeps its proportions.
    EXPECT_EQ(QSizeF(dialogs["bannerClip"].width(), dialogs["bannerClip"].height()), QSizeF(300, 100));
    drive::Hand(device).tap("bannerClip");
    device.wait(tapDelay);
    EXPECT_EQ(device.browser.openedUrl, banner.link);

    dialogs.doHideMessageClip();
    // The same banner has been shown already, so it stays away even after its delay.
    app->services.banner.callMessageBanner(banner, "1");
    device.wait(1s);
    EXPECT_FALSE(dialogs.isOpen());

    app->services.banner.testMessageBanner();
    device.wait(10s);
    EXPECT_EQ(dialogs["bannerClip"].height(), 300);
}

using CountryLocatorTest = ServicesTest;

TEST_F(CountryLocatorTest, GoesToAKnownCountryOrToTheDevicesOwn)
{
    CountryLocator &countries = app->services.countries;
    const gravlo::Location &curloc = app->core.positions.curloc;

    countries.goCountry("au");
    // The unknown code comes after a known one, so the checks below would fail if it moved the
    // position or the zoom.
    countries.goCountry("??");
    EXPECT_TRUE(curloc.lat < -10 && curloc.lon > 110);
    EXPECT_EQ(countries.curzoom(), 5);
    countries.goCountry("DE");
    EXPECT_EQ(countries.curzoom(), 7);
    countries.goCountry();
    EXPECT_TRUE(curloc.lat > 25 && curloc.lon < -65);
}

} // namespace
} // namespace pelorin
