#include <gtest/gtest.h>

#include "support/FightHarness.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

class FightScreenshotTest : public testsupport::WindowedGameTest {};

// Three against three on the meadow: the green floor, the players' green and the enemies' red
// hit-point bars, and the pale yellow pop-up of a blow that has just landed.
TEST_F(FightScreenshotTest, AFightShowsItsBarsAndAPopUp) {
    if (!OpenWindow("battle-fight.png", [](GameOptions& options) { options.seed = 4; })) return;
    testsupport::FightHarness fight;
    ASSERT_TRUE(fight.OpenBattle(*session));
    fight.Spawn({{1, 4, 10}, {3, 6, 2}, {5, 9, 8}}, {{2, 14, 11}, {15, 8, 1}, {13, 16, 19}});
    fight.StartAll();
    for (int i = 0; i < 60 * 30 && fight.blows.size() < 3; ++i) fight.Step();
    ASSERT_GE(fight.blows.size(), 3u) << "nobody struck";
    for (int i = 0; i < 12; ++i) fight.Step();  // the pop-up has grown
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    const auto floor = [](Rgb c) { return c.g > 150 && c.r < c.g - 30 && c.b < c.g - 60; };
    const auto greenBar = [](Rgb c) { return c.g > 170 && c.r < 120 && c.b < 120; };
    const auto redBar = [](Rgb c) { return c.r > 190 && c.g < 90 && c.b < 90; };
    const auto popUp = [](Rgb c) { return c.r > 230 && c.g > 200 && c.b > 100 && c.b < 180; };
    const testsupport::Area whole{image.width / 2, image.height / 2, image.width, image.height};
    EXPECT_GT(image.Count(whole, floor), image.width * image.height / 10) << "the meadow";
    EXPECT_GT(image.Count(whole, greenBar), 40) << "the players' bars";
    EXPECT_GT(image.Count(whole, redBar), 40) << "the enemies' bars";
    EXPECT_GT(image.Count(whole, popUp), 20) << "a damage pop-up";
}

}  // namespace
