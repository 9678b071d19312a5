#include "DrawerScenario.h"

namespace pelorin {
namespace {

using LivePagesTest = DrawerScenario;

TEST_F(LivePagesTest, AButtonSizeRescalesTheScreenAndIsKept)
{
    launch();
    openRow("bSettingsPerformance");
    EXPECT_EQ(opacity("bButtonsSize6"), 0.5);
    const struct {
        int tapped, chosen;
        double scale;
    } steps[]{{4, 4, 2}, {6, 4, 2}, {2, 2, 1.25}, {7, 7, 3.375}};
    for (const auto &step : steps) {
        tap(QStringLiteral("bButtonsSize%1").arg(step.tapped));
        EXPECT_EQ(chosen("bButtonsSize", 7), QList{step.chosen});
        EXPECT_DOUBLE_EQ(edge(), 280 * step.scale);
    }

    launch();
    openRow("bSettingsPerformance");
    EXPECT_EQ(chosen("bButtonsSize", 7), QList{7});
    EXPECT_DOUBLE_EQ(edge(), 280 * 3.375);
}

TEST_F(LivePagesTest, AChosenModeOverridesTheBatteryUntilAutomaticIsChosenAgain)
{
    launch();
    run("battery 0.15 not charging");
    wait(62s);
    EXPECT_EQ(toast(), "Economy mode activated");
    wait(6s);
    tap("bSetup");
    EXPECT_EQ(edge(), openEdge) << "nothing slides in the economy mode";
    tap("bSettingsPerformance");
    EXPECT_EQ(rect("clipPerformance").left(), 0);
    EXPECT_EQ(segment("bPerformanceAuto"), "on");

    const std::pair<QString, QString> steps[]{
        {"bPerformanceNormal", "Economy mode deactivated"}, {"bPerformanceNormal", ""},
        {"bPerformanceAuto", "Economy mode activated"},     {"bPerformanceEconomy", "Economy mode activated"},
        {"bPerformanceAuto", ""},
    };
    for (const auto &[button, said] : steps) {
        tap(button);
        EXPECT_EQ(toast(), said) << qPrintable(button);
        wait(62s);
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(segment(button), "on");
    }
}

} // namespace
} // namespace pelorin
