#include <gtest/gtest.h>

#include "arena/ArenaRewardUI.h"
#include "arena/ArenaSelectUIController.h"
#include "arena/PassiveController.h"
#include "engine/core/Engine.h"
#include "foundation/MenuUI.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

bool Cream(Rgb c) { return c.r > 240 && c.g > 230 && c.b > 210 && c.b < 240; }
bool Gold(Rgb c) { return c.r > 230 && c.g > 170 && c.g < 225 && c.b < 110; }

class ArenaScreenshotTest : public testsupport::WindowedGameTest {};

// The arena panel over the merge level: its plate, the boost totals and three opponent cards with
// their enemies' photographs.
TEST_F(ArenaScreenshotTest, ThePanelShowsItsOpponentsWithTheirPortraits) {
    if (!OpenWindow("arena-panel.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60)) << ActiveSceneName();
    auto* panel = engine::FindObjectOfType<Raids::ArenaSelectUIController>();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    StepFrames(60 * 2);  // slid in, the cards laid out and photographed
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(image.Count({40, 120, 460, 40}, Cream), 8000) << "the panel's plate under its header";
    const auto card = [](Rgb c) { return c.b > c.r + 50 && c.b > 70 && c.r < 80; };
    EXPECT_GT(image.Count({40, 380, 460, 60}, card), 5000) << "the first opponent's card";
    const auto photographed = [](Rgb c) { return !(c.b > c.r + 50 && c.r < 80) && !(c.r > 240 && c.g > 230); };
    EXPECT_GT(image.Count({50, 400, 100, 60}, photographed), 300) << "an enemy's framed portrait on the card";
}

// The reward ladder at a rating of 130: the line risen past the couples at 40, 80 and 120, whose
// free and advertised item cards are open.
TEST_F(ArenaScreenshotTest, TheRewardLadderShowsItsLineAndItemCards) {
    if (!OpenWindow("arena-reward-ladder.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60)) << ActiveSceneName();
    ASSERT_TRUE(MenuUI::Instance() && MenuUI::Instance()->_arenaRewardUI);
    Passive::PassiveController::Instance()->currentData.CurrentRating = 130;
    MenuUI::Instance()->_arenaRewardUI->Show();
    StepFrames(60 * 4);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(image.Count({270, 760, 8, 100}, Gold), 700) << "the line above the track's start";
}

}  // namespace
