/*
 * Checks the scales, device classes and insets that are worked out from a scripted screen. Scales
 * and classes hang on the option store: launch() sets the screen first, then loads and initialises
 * the options, and the measures follow without being called. Density, navigation bar and status
 * bar are asked for directly, after the test has put the readings into the device.
 */
#include "core/DeviceMeasures.h"
#include "core/OptionStore.h"
#include "drive/device/ScriptedDevice.h"
#include "qx/globals/Globals.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

struct DeviceMeasuresTest : testing::Test {
    void launch(QSize size, int dpi)
    {
        device.resize(size);
        device.info.givenScreen.dpi = dpi;
        store.loadOptions();
        store.checkInitOptions();
    }

    drive::ScriptedDevice device;
    qx::Globals global;
    OptionStore store{device.storage, device.clock};
    DeviceMeasures measures{{device.info, device.surface, store, global}};
};

TEST_F(DeviceMeasuresTest, ScalesAndClassesFollowTheDensityAndTheShortSide)
{
    const struct {
        QSize size;
        int dpi;
        // In the order buttonsScale, objectsScale, buttonsScaleAR. The second follows the density:
        // 160 dpi gives 1, 240 gives 1.5 and 480 gives 3, and what lies between goes up to the
        // next step, so 250 gives 2 and 500 gives 4.
        std::array<double, 3> buttonsObjectsAR;
        bool istablet;
        // Not the opposite of istablet: 400 by 1600 at 200 dpi, 2 by 8 inches, has both, while 500
        // by 1200 is a tablet without the full window.
        bool iswindowfull;
    } screens[] = {
        {{1080, 1920}, 480, {3, 3, 2}, false, true},
        {{800, 1280}, 160, {1.25, 1, 1.125}, true, false},
        {{480, 800}, 240, {1.25, 1.5, 1.125}, false, true},
        {{1000, 600}, 250, {1.5, 2, 1.25}, false, true},
        {{400, 1600}, 200, {1, 1.5, 1}, true, true},
        {{1440, 2560}, 500, {4, 4, 3}, false, true},
        {{500, 1200}, 200, {1.25, 1.5, 1.125}, true, false},
        {{700, 700}, 149, {1, 1, 1}, true, false},
    };
    for (const auto &screen : screens) {
        SCOPED_TRACE(QDebug::toString(screen.size).toStdString());
        launch(screen.size, screen.dpi);
        EXPECT_EQ((std::array{measures.buttonsScale, global.objectsScale.value(), measures.buttonsScaleAR}),
                  screen.buttonsObjectsAR);
        EXPECT_EQ(measures.istablet, screen.istablet);
        EXPECT_EQ(measures.iswindowfull, screen.iswindowfull);
    }
}

TEST_F(DeviceMeasuresTest, AChosenScaleSurvivesUntilBothSidesChangeOrItIsUnusable)
{
    // The first launch measures 1080 by 1920, for which the scale is 3. A turned screen has the
    // same two sides and a longer one shares its short side, so the chosen 2 stays; 1200 by 2000
    // shares neither. A scale of -1 is dropped even on the same screen.
    const struct {
        double chosen;
        QSize nextSize;
        double expected;
    } cases[] = {{2, {1920, 1080}, 2}, {2, {1080, 2340}, 2}, {2, {1200, 2000}, 3}, {-1, {1080, 1920}, 3}};
    for (const auto &[chosen, nextSize, expected] : cases) {
        // Back to the first size in each round, so that the next size is judged against this one.
        launch({1080, 1920}, 480);
        measures.buttonsScale = chosen;
        store.saveOptions();
        launch(nextSize, 480);
        EXPECT_EQ(measures.buttonsScale, expected) << nextSize.height();
    }
}

TEST_F(DeviceMeasuresTest, TheDensityIsTheMeasuredMeanUnlessTheModelIsKnownToLie)
{
    // The mean is 403.65, and its fraction is cut off, not rounded.
    device.info.givenScreen.density = QSizeF(403.4, 403.9);
    measures.calculateDPI();
    EXPECT_EQ(measures.dpi, 403);

    // Zero is no measurement, so the screen's plain dpi has to serve.
    device.info.givenScreen.density = QSizeF(0, 0);
    measures.calculateDPI();
    EXPECT_EQ(measures.dpi, 480);

    // The density is still zero here, and the model's own value goes before the 480 of the step
    // above.
    device.info.givenFacts.model = "VIBE Z2 Pro";
    measures.calculateDPI();
    EXPECT_EQ(measures.dpi, 490);
}

TEST_F(DeviceMeasuresTest, TheNavigationBarFollowsTheFirstRuleThatApplies)
{
    const QSize portrait(1080, 1920);
    const QSize landscape = portrait.transposed();
    const struct {
        const char *model;
        int apiLevel;
        QSize size;
        QSize bar;
        bool isRotatedLeft;
        // Bottom, right and left, in the order in which the three measures are compared below.
        std::array<int, 3> bottomRightLeft;
    } cases[] = {
        {"Redmi Note 7", 29, landscape, {0, 0}, false, {0, 130, 0}},
        {"early", 23, portrait, {0, -40}, false, {-40, 0, 0}},
        {"under the cutout", 29, portrait, {0, 40}, false, {0, 0, 0}},
        {"past the cutout", 29, portrait, {0, 150}, false, {90, 0, 0}},
        {"right", 24, landscape, {150, 0}, false, {0, 130, 0}},
        {"left", 29, landscape, {150, 0}, true, {0, 0, 150}},
        {"SM-M205FN", 29, portrait, {0, 40}, false, {126, 0, 0}},
        {"SM-M205FN", 29, portrait, {0, 0}, false, {0, 0, 0}},
    };
    // The cutout's 20 comes off a bar at the right and its 60 off one at the bottom, but not below
    // zero: 150 - 20 = 130, 150 - 60 = 90, and 40 leaves 0. The bar at the left keeps its 150, and
    // the negative one its sign. The two named models have values of their own, the second as long
    // as a bar is reported.
    device.info.givenScreen.cutout = {20, 60, 0, 0};
    for (const auto &row : cases) {
        device.resize(row.size);
        device.info.givenFacts.model = QString::fromLatin1(row.model);
        device.info.navigationBar = row.bar;
        device.info.givenScreen.isRotatedLeft = row.isRotatedLeft;
        measures.deviceAPILevel = row.apiLevel;
        measures.getNavigationBarHeight();
        EXPECT_EQ((std::array{measures.addnavigationbar, measures.addnavigationbarwidth,
                              measures.addnavigationalbaroffsetX}),
                  row.bottomRightLeft)
            << row.model;
    }
}

TEST_F(DeviceMeasuresTest, AFailedStatusBarReadingKeepsTheHeightAnUnknownOneIsNoneAndATestHeightReplacesIt)
{
    // An empty optional stands for a reading that failed. The calls build on each other: the
    // second 72 is the height kept from the first.
    const auto insetFor = [this](std::optional<int> reported) {
        device.info.givenScreen.statusBarHeight = reported;
        measures.readInsets();
        return measures.addstatusbar;
    };
    EXPECT_EQ(insetFor(72), 72);
    EXPECT_EQ(insetFor(std::nullopt), 72);
    // Just -1 means unknown; -2 is passed on as it is.
    EXPECT_EQ(insetFor(-1), 0);
    EXPECT_EQ(insetFor(-2), -2);
    measures.debugStatusBar = 50;
    EXPECT_EQ(insetFor(72), 50);
}

} // namespace
} // namespace pelorin
