#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/CoinsUI.h"
#include "foundation/LevelUI.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Area;
using testsupport::Rgb;

bool White(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool Dark(Rgb c) { return c.r < 90 && c.g < 100 && c.b < 130; }

class MainSceneScreenshotTest : public testsupport::WindowedGameTest {};

// The main scene's screens over the merge level: the level and coin labels at the top, the tap
// hint in Chinese, and the 3D floor under them.
TEST_F(MainSceneScreenshotTest, LabelsAndTapHintAreDrawnOverTheFloor) {
    // an earlier window that drew the interface's sprites and letters: the shared textures must
    // show again in the next window's context
    if (!OpenWindow("")) return;
    StepFrames(30);

    if (!OpenWindow("main-scene-screens.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3)) << ActiveSceneName();

    // a new save: level 1, no coins
    auto* level = engine::FindObjectOfType<Harlix::UI::LevelUI>();
    auto* coins = engine::FindObjectOfType<Harlix::UI::CoinsUI>();
    ASSERT_TRUE(level && level->levelText && coins && coins->coinsText);
    EXPECT_EQ(level->levelText->text, "Level 1");
    EXPECT_EQ(coins->coinsText->text, "0");
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    // the labels' letters: white strokes with dark outlines on their plates
    const Area levelLabel{270, 67, 200, 50};
    const Area coinsLabel{100, 67, 90, 46};
    EXPECT_GT(image.Count(levelLabel, White), 150);
    EXPECT_GT(image.Count(levelLabel, Dark), 100);
    EXPECT_GT(image.Count(coinsLabel, White), 30);
    // the coin icon beside its number
    EXPECT_GT(image.Count({32, 67, 40, 40}, [](Rgb c) { return c.r > 200 && c.g > 140 && c.b < 110; }), 50);
    // the tap hint's dark Chinese letters on its pale plate
    const Area hint{300, 576, 260, 50};
    EXPECT_GT(image.Count(hint, Dark), 200);
    EXPECT_GT(image.Count(hint, [](Rgb c) { return c.r > 220 && c.g > 210 && c.b > 180; }), 1000);

    // the pale green floor beside the screens
    ExpectFloorAt(image, {{60, 450}, {40, 820}});
}

}  // namespace
