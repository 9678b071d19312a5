/*
 * Checks how the settings drawer makes, redraws and leaves its pages. Pages are defined by the
 * test and count their renders, so a redraw shows as a number. A page is made and drawn when first
 * shown; from then on putOptions redraws it if the scope fits, and saves the options whether or
 * not a page fits.
 */
#include "app/AppMain.h"
#include "drive/device/ScriptedDevice.h"
#include "service/Service.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

/// A started app, and pages of the test's own in its drawer, drawn with the artwork of a real one.
struct DrawerPagesTest : testing::Test {
    DrawerPagesTest()
    {
        device.settings.webHost = device.settings.referenceHost = service.address();
        app.emplace(device.platform());
        app->myInit();
        device.settle();
    }

    SettingsDrawer &drawer() { return app->settings.drawer; }

    void define(const QString &name, std::optional<QString> parent, const QStringList &scopes = {})
    {
        // The name is captured by value, since the drawer keeps the render function after define
        // has returned.
        drawer().define({.name = name,
                         .title = name.toUpper(),
                         .parent = std::move(parent),
                         .artwork = "clipReportingIntervals",
                         .scopes = scopes,
                         .render = [this, name](const View &) { ++renders[name]; }});
    }

    standin::Service service;
    drive::ScriptedDevice device;
    std::optional<AppMain> app;
    QMap<QString, int> renders;
};

TEST_F(DrawerPagesTest, ARenderDrawsThePagesOfItsScopeThatHaveBeenMadeAndAlwaysSaves)
{
    define("scoped", mainPage, {"alpha"});
    define("plain", mainPage);
    drawer().putOptions();
    EXPECT_TRUE(renders.isEmpty()) << "a page that has not been shown is not made";

    drawer().showPage("scoped");
    drawer().showPage("plain");
    EXPECT_EQ(renders, (QMap<QString, int>{{"scoped", 1}, {"plain", 1}})) << "a new page starts drawn";

    app->reporting.state.veskPositionInterval = 5;
    // No page has this scope, so nothing is drawn, yet the interval set above must reach the
    // storage.
    drawer().putOptions("nothing");
    EXPECT_EQ(device.storage.option("veskPositionInterval").toInt(), 5);
    // Only "scoped" lists this scope and goes from 1 to 2. The call without a scope then redraws
    // both, giving 3 and 2.
    drawer().putOptions("alpha");
    EXPECT_EQ(renders, (QMap<QString, int>{{"scoped", 2}, {"plain", 1}}));
    drawer().putOptions();
    EXPECT_EQ(renders, (QMap<QString, int>{{"scoped", 3}, {"plain", 2}}));
}

TEST_F(DrawerPagesTest, BackClimbsToTheMainPageAndThenCloses)
{
    define("parent", mainPage);
    define("child", "parent");
    define("orphan", std::nullopt);
    drawer().doOptions();
    drawer().showPage("child");
    // From "child", Back leads to its parent, then to the main page, and the third step closes the
    // drawer, which leaves an empty title.
    for (const QString &title : QStringList{"PARENT", "SETTINGS", ""}) {
        drawer().doOptionsBack();
        EXPECT_EQ(drawer().title(), title);
    }

    drawer().doOptions();
    drawer().showPage("orphan");
    // A page without a parent has nowhere to climb to, so Back leaves it showing.
    drawer().doOptionsBack();
    EXPECT_EQ(drawer().title(), "ORPHAN");
}

} // namespace
} // namespace pelorin
