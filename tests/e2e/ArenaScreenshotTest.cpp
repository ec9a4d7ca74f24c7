#include <gtest/gtest.h>

#include "arena/ArenaRewardUI.h"
#include "arena/ArenaSelectUIController.h"
#include "arena/PassiveController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/MenuUI.h"
#include "services/NativeAdManger.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

bool Cream(Rgb c) { return c.r > 240 && c.g > 230 && c.b > 210 && c.b < 240; }
bool Gold(Rgb c) { return c.r > 230 && c.g > 170 && c.g < 225 && c.b < 110; }

class ArenaScreenshotTest : public testsupport::WindowedGameTest {};

// The arena panel over the merge level: its plate, the boost totals and three opponent cards with
// their enemies' photographs.
TEST_F(ArenaScreenshotTest, ThePanelShowsItsOpponentsWithTheirPortraits) {
    // the opponents are drawn at random: a fixed seed gives the first one an epic portrait
    if (!OpenWindow("arena-panel.png", [](GameOptions& options) { options.seed = 3; })) return;
    ASSERT_TRUE(ReachTheMergeLevel(60)) << ActiveSceneName();
    auto* panel = engine::FindObjectOfType<Raids::ArenaSelectUIController>();
    ASSERT_NE(panel, nullptr);
    // as the arena button opens it: the push view closed; a first run's tap hint set aside
    NativeAdManger::Instance()->ClosePushView();
    if (engine::GameObject* hint = engine::GameObject::Find("TapHint")) hint->SetActive(false);
    panel->Show();
    StepFrames(60 * 2);  // slid in, the cards laid out and photographed
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(image.Count({30, 232, 480, 10}, Cream), 2000) << "the panel's plate above its boost totals";
    const auto navy = [](Rgb c) { return c.b > c.r + 30 && c.b > 70 && c.r < 80; };
    EXPECT_GT(image.Count({140, 420, 150, 60}, navy), 5000) << "the first opponent's card";
    const auto epicFrame = [](Rgb c) { return c.r > 120 && c.b > 180 && c.g < 110; };
    EXPECT_GT(image.Count({52, 418, 68, 66}, epicFrame), 800) << "an enemy's portrait in its rarity's frame";
    const auto model = [](Rgb c) { return !(c.r > 120 && c.b > 180 && c.g < 110); };
    EXPECT_GT(image.Count({60, 425, 50, 50}, model), 200) << "the enemy's photographed model inside the frame";
}

// The reward ladder at a rating of 130: the line risen past the couples at 40, 80 and 120, whose
// free and advertised item cards are open.
TEST_F(ArenaScreenshotTest, TheRewardLadderShowsItsLineAndItemCards) {
    if (!OpenWindow("arena-reward-ladder.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60)) << ActiveSceneName();
    ASSERT_TRUE(MenuUI::Instance() && MenuUI::Instance()->_arenaRewardUI);
    NativeAdManger::Instance()->ClosePushView();
    Passive::PassiveController::Instance()->currentData.CurrentRating = 130;
    MenuUI::Instance()->_arenaRewardUI->Show();
    StepFrames(60 * 4);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(image.Count({270, 760, 8, 100}, Gold), 700) << "the line above the track's start";
    const auto open = [](Rgb c) { return c.b > 200 && c.r < 100 && c.g > 100 && c.g < 180; };
    EXPECT_GT(image.Count({330, 610, 150, 30}, open), 2000) << "the free item card of the couple at 40, open";
    EXPECT_EQ(image.Count({330, 190, 150, 30}, open), 0) << "the couple at 160 still locked";
}

}  // namespace
